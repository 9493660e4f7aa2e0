#include "KelList.h"

TKelNode* TKelList::Append(std::unique_ptr<TKelNode> node) {
    if (!node)
        return nullptr;
    TKelNode* added = node.release();
    ++count_;
    TKelNode* oldLast = last_;
    last_ = added;
    added->prev_ = oldLast;
    added->next_ = nullptr;
    if (oldLast)
        oldLast->next_ = added;
    else
        first_ = added;
    return added;
}

std::unique_ptr<TKelNode> TKelList::RemoveFirst() {
    TKelNode* node = first_;
    if (!node)
        return nullptr;
    --count_;
    first_ = node->next_;
    node->next_ = nullptr;
    if (first_)
        first_->prev_ = nullptr;
    else
        last_ = nullptr;
    return std::unique_ptr<TKelNode>(node);
}

std::unique_ptr<TKelNode> TKelList::RemoveLast() {
    TKelNode* node = last_;
    if (!node)
        return nullptr;
    --count_;
    last_ = node->prev_;
    node->prev_ = nullptr;
    if (last_)
        last_->next_ = nullptr;
    else
        first_ = nullptr;
    return std::unique_ptr<TKelNode>(node);
}

std::unique_ptr<TKelNode> TKelList::Remove(TKelNode* node) {
    if (!node)
        return nullptr;
    if (node == first_)
        return RemoveFirst();
    if (node == last_)
        return RemoveLast();
    if (!node->prev_ || !node->next_)
        return nullptr; // not linked here: nothing to unlink
    --count_;
    node->prev_->next_ = node->next_;
    node->next_->prev_ = node->prev_;
    node->next_ = nullptr;
    node->prev_ = nullptr;
    return std::unique_ptr<TKelNode>(node);
}

bool TKelList::Contains(const TKelNode* node) const {
    for (const TKelNode* n = first_; n; n = n->next_)
        if (n == node)
            return true;
    return false;
}

void TKelList::Clear() {
    while (first_)
        RemoveFirst();
}
