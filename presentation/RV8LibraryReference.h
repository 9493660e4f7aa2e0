#pragma once

class TRV8Library;

// Holds a library pointer registered with that library, which sets it to null when it goes, so
// a holder never points at a closed library. It stands where the pointer would.
class RV8LibraryReference {
public:
    RV8LibraryReference() = default;
    explicit RV8LibraryReference(TRV8Library* library) { Set(library); }
    ~RV8LibraryReference() { Set(nullptr); }
    // The library keeps the address of the pointer: the holder must stay where it is.
    RV8LibraryReference(const RV8LibraryReference&) = delete;
    RV8LibraryReference& operator=(const RV8LibraryReference&) = delete;

    // Leaves the library held so far and registers with library (null holds none).
    void Set(TRV8Library* library);
    TRV8Library* Get() const { return library_; }

    operator TRV8Library*() const { return library_; }
    TRV8Library* operator->() const { return library_; }

private:
    TRV8Library* library_ = nullptr;
};
