/*
 * Moves a reference between libraries, unregistering from the old one before registering with the
 * new.
 */
#include "RV8LibraryReference.h"

#include "RV8Lib.h"

void RV8LibraryReference::Set(TRV8Library* library) {
    if (library == library_)
        return;
    if (library_)
        library_->UnregisterReference(&library_);
    library_ = library;
    if (library_)
        library_->RegisterReference(&library_);
}
