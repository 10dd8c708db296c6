#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace outland {

/// Why a request failed. The numbers travel on the wire.
enum class ErrorCode {
    Unavailable = 0, ///< The service cannot be reached, did not answer in time, or failed within.
    BadRequest = 1,
    NotAllowed = 2,
    Insecure = 3,
    TooManyAttempts = 4,
    WrongCredentials = 5,
    RecoveryFailed = 6,
    UnknownRoom = 7,
    RoomFull = 8,
    TakenOrInvalid = 24, ///< Of a user name or an e-mail address.
};

/// A failed request, with a text that is fit to show to the player.
struct ServiceError {
    ErrorCode code = ErrorCode::Unavailable;
    QString text;
};

inline ServiceError badRequest(const QString& text) {
    return {ErrorCode::BadRequest, text};
}

/// The value of a request that only succeeds or fails.
struct Done {};

/// What a request ends in: a value or an error.
template <typename T = Done>
class ServiceResult {
public:
    ServiceResult(T value) : outcome_(std::move(value)) {}
    ServiceResult(ServiceError error) : outcome_(std::move(error)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const ServiceError& error() const { return std::get<ServiceError>(outcome_); }

private:
    std::variant<T, ServiceError> outcome_;
};

template <typename T = Done>
using OnResult = std::function<void(ServiceResult<T>)>;

} // namespace outland
