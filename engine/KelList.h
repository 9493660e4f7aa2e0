#pragma once

#include <cstdint>
#include <memory>

class TKelList;

// Base of every node of a TKelList. The list links the nodes themselves, so linking and
// unlinking never allocate. A node is in at most one list at a time.
class TKelNode {
public:
    TKelNode() = default;
    TKelNode(const TKelNode&) = delete;
    TKelNode& operator=(const TKelNode&) = delete;
    virtual ~TKelNode() = default;

    TKelNode* Next() const { return next_; }
    TKelNode* Prev() const { return prev_; }

private:
    friend class TKelList;
    TKelNode* next_ = nullptr;
    TKelNode* prev_ = nullptr;
};

// Intrusive doubly linked list that owns the nodes linked into it. The unlinking operations
// hand ownership back to the caller.
class TKelList {
public:
    TKelList() = default;
    TKelList(const TKelList&) = delete;
    TKelList& operator=(const TKelList&) = delete;
    virtual ~TKelList() { Clear(); }

    std::int32_t Count() const { return count_; }
    TKelNode* First() const { return first_; }
    TKelNode* Last() const { return last_; }

    // Links node after Last and returns it; a null node returns null and changes nothing.
    TKelNode* Append(std::unique_ptr<TKelNode> node);
    std::unique_ptr<TKelNode> RemoveFirst();
    std::unique_ptr<TKelNode> RemoveLast();
    // Unlinks node, which must be linked into this list (check Contains when unsure).
    std::unique_ptr<TKelNode> Remove(TKelNode* node);
    // Null gives First; otherwise node's Next.
    TKelNode* Next(const TKelNode* node) const { return node ? node->next_ : first_; }
    bool Contains(const TKelNode* node) const;
    // Unlinks and frees every node, first to last.
    void Clear();

private:
    // Takes a node linked into this list out of it.
    std::unique_ptr<TKelNode> Unlink(TKelNode* node);

    std::int32_t count_ = 0;
    TKelNode* first_ = nullptr;
    TKelNode* last_ = nullptr;
};
