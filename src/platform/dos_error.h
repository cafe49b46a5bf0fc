// How the platform reports a failure: by the number DOS would have given.
#pragma once

#include <exception>

namespace kvo {

enum class DosErrorCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    FileExists = 80,
    ReadFault = 100,
    WriteFault = 101,
};

class DosError : public std::exception {
public:
    explicit DosError(DosErrorCode code) : code_(code) {}

    [[nodiscard]] DosErrorCode Code() const { return code_; }

    // The file is known not to be there, as opposed to being out of reach.
    [[nodiscard]] bool IsAbsence() const {
        return code_ == DosErrorCode::FileNotFound || code_ == DosErrorCode::PathNotFound;
    }

    [[nodiscard]] const char* what() const noexcept override {
        switch (code_) {
            case DosErrorCode::FileNotFound: return "File not found";
            case DosErrorCode::PathNotFound: return "Path not found";
            case DosErrorCode::TooManyOpenFiles: return "Too many open files";
            case DosErrorCode::AccessDenied: return "Access denied";
            case DosErrorCode::FileExists: return "File exists";
            case DosErrorCode::ReadFault: return "Disk read error";
            case DosErrorCode::WriteFault: return "Disk write error";
        }
        return "Unknown error";
    }

private:
    DosErrorCode code_;
};

// For the steps where it matters only whether they worked.
template <class Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (const DosError&) {
        return false;
    }
}

}  // namespace kvo
