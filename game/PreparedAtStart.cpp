/*
 * Ties the picture holds taken at start to their library and gives each back once, on destruction
 * or overwrite; a move hands the holds over, leaving the source nothing to release.
 */
#include "PreparedAtStart.h"

#include "RV8Lib.h"

#include <utility>

// heldIn_ keeps the library's address so releases still reach it once Library has been moved out
// to the window.
PreparedLibrary::PreparedLibrary(std::unique_ptr<TRV8Library> library,
                                 std::vector<TImageNode*> held)
    : Library(std::move(library)), heldIn_(Library.get()), held_(std::move(held)) {}

PreparedLibrary::~PreparedLibrary() {
    ReleaseHeld();
}

PreparedLibrary::PreparedLibrary(PreparedLibrary&& other) noexcept
    : Library(std::move(other.Library)), heldIn_(std::exchange(other.heldIn_, nullptr)),
      held_(std::exchange(other.held_, {})) {}

PreparedLibrary& PreparedLibrary::operator=(PreparedLibrary&& other) noexcept {
    if (this != &other) {
        ReleaseHeld();
        Library = std::move(other.Library);
        heldIn_ = std::exchange(other.heldIn_, nullptr);
        held_ = std::exchange(other.held_, {});
    }
    return *this;
}

void PreparedLibrary::ReleaseHeld() {
    if (!heldIn_)
        return;
    for (TImageNode* node : held_) {
        heldIn_->ReleaseImageData(node);
        heldIn_->ReleaseImage(node);
    }
    held_.clear();
    heldIn_ = nullptr;
}
