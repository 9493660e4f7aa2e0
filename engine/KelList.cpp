/*
 * Links, unlinks and counts the nodes of the intrusive list. Unlink is the one step that rewires
 * neighbours and hands ownership back, and every removal goes through it.
 */
#include "KelList.h"

TKelNode* TKelList::Append(std::unique_ptr<TKelNode> node) {
    if (!node)
        return nullptr;
    // From here the list owns the node through its raw pointer until Unlink wraps it again.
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

std::unique_ptr<TKelNode> TKelList::Unlink(TKelNode* node) {
    // Wherever the node has no neighbour, the list's first_ or last_ takes its place.
    --count_;
    (node->prev_ ? node->prev_->next_ : first_) = node->next_;
    (node->next_ ? node->next_->prev_ : last_) = node->prev_;
    node->next_ = nullptr;
    node->prev_ = nullptr;
    return std::unique_ptr<TKelNode>(node);
}

std::unique_ptr<TKelNode> TKelList::RemoveFirst() {
    return first_ ? Unlink(first_) : nullptr;
}

std::unique_ptr<TKelNode> TKelList::RemoveLast() {
    return last_ ? Unlink(last_) : nullptr;
}

std::unique_ptr<TKelNode> TKelList::Remove(TKelNode* node) {
    if (!node)
        return nullptr;
    // A node that is neither first nor last yet lacks a neighbour cannot be inside a list, so null
    // is returned.
    if (node != first_ && node != last_ && (!node->prev_ || !node->next_))
        return nullptr; // not linked here: nothing to unlink
    return Unlink(node);
}

bool TKelList::Contains(const TKelNode* node) const {
    for (const TKelNode* n = first_; n; n = n->next_)
        if (n == node)
            return true;
    return false;
}

void TKelList::Clear() {
    // Each returned node is destroyed at once, which frees it.
    while (first_)
        RemoveFirst();
}
