/*
 * Holds what the player types and turns it into a guest connection, a login, a registration or a
 * password recovery. The first three share onConnect(), which emits connected or shows the error.
 * The account or guest name is put in the settings before the request goes out, so it is kept even
 * when the service refuses. message_ and messageForm_ change together in setMessage(), which also
 * notifies the view.
 */
#include "lobby/SignInForms.h"

#include "connections/MultiplayerConnection.h"
#include "core/Kelvane.h"
#include "lobby/LobbyContext.h"
#include "platform/Credentials.h"
#include "platform/Random.h"

namespace outland {
namespace {

const QString kAutomaticNamePrefix = QStringLiteral("Player-");
const QString kRecoverySent = QStringLiteral("Recovery password sent to email on file.");

QString wordingOf(const ServiceError& error) {
    switch (error.code) {
    case ErrorCode::TakenOrInvalid:
        return QStringLiteral("Username/Email already taken OR invalid.");
    case ErrorCode::Unavailable:
        return QStringLiteral("Server temporarily offline.\nTry again in a few minutes.");
    default:
        return error.text;
    }
}

} // namespace

void SignInForms::recallInputs() {
    const Settings& settings = context_.kelvane.settings();
    userName = settings.playerName();
    // A player who has not chosen yet starts with the newsletter ticked.
    newsletter = settings.newsletter().value_or(true);
    emit inputsChanged();

    // The name is copied into the callback, so that the answer can be matched with the name it was
    // asked for.
    context_.credentials.recall(userName, this, [this, name = userName](const QString& remembered) {
        // A locked keychain answers late, and the player may have begun to type.
        if (userName != name || !password.isEmpty())
            return;
        password = remembered;
        emit inputsChanged();
    });
}

void SignInForms::setForm(Form form) {
    form_ = form;
    emit changed();
}

QString SignInForms::title() const {
    if (form_ == SignIn)
        return QStringLiteral("Outland v") + kVersionText;
    return form_ == Register ? QStringLiteral("Create new account") : QStringLiteral("Recover Password");
}

bool SignInForms::isMessageGoodNews() const {
    // The text itself is compared, so the confirmation must be passed to setMessage() unchanged.
    return message_ == kRecoverySent;
}

void SignInForms::logIn() {
    setMessage({}, messageForm_);
    if (userName.isEmpty()) {
        userName = kAutomaticNamePrefix + QString::number(context_.random.randomizeNumber(100, 999));
        // A password typed without a name belongs to no account; clearing it sends the player down
        // the guest path below.
        password.clear();
        emit inputsChanged();
    }
    if (password.isEmpty()) {
        connectAsGuest();
        return;
    }
    rememberAccount();
    context_.connection.client().logIn(userName.trimmed(), password, this, onConnect(userName.trimmed(), true));
}

void SignInForms::connectAsGuest() {
    // An automatic name is saved as empty, so that a new number is drawn next time. Another name
    // is saved without the guest suffix, which would otherwise be added again at the next login.
    context_.kelvane.settings().setPlayerName(userName.startsWith(kAutomaticNamePrefix) ? QString() : userName);
    context_.credentials.forget();
    const QString playerName = userName + kGuestSuffix;
    context_.connection.client().connectAsGuest(playerName, this, onConnect(playerName, false));
}

void SignInForms::registerAccount() {
    setMessage({}, messageForm_);
    rememberAccount();
    context_.kelvane.settings().setEmail(email);
    // Without an email the saved choice is false, whatever was ticked.
    context_.kelvane.settings().setNewsletter(newsletter && !email.isEmpty());
    context_.connection.client().registerAccount({userName, password, email, newsletter}, this,
                                                 onConnect(userName, true));
}

void SignInForms::recoverPassword() {
    // One recovery runs at a time; the answer clears the flag whether it succeeded or not.
    if (isRecovering_)
        return;
    // Input with an @ is sent as typed. Other input passes through lettersAndDigits(), and if
    // nothing is left of it, no request is made.
    const QString value = recovery.contains(u'@') ? recovery : lettersAndDigits(recovery);
    if (value.isEmpty()) {
        setMessage(QStringLiteral("Please enter a valid email or username."), Recover);
        return;
    }
    isRecovering_ = true;
    emit changed();
    context_.connection.client().recoverPassword(value, this, [this](const ServiceResult<>& result) {
        isRecovering_ = false;
        setMessage(result ? kRecoverySent : result.error().text, Recover);
    });
}

void SignInForms::playOffline() {
    context_.connection.playOffline();
}

void SignInForms::showConnectError(const QString& message) {
    // A connection error that arrives while the Recover form is open is tied to no form, so it is
    // not taken for the outcome of the recovery.
    setMessage(message, form_ == Recover ? std::nullopt : std::optional(form_));
}

void SignInForms::rememberAccount() {
    context_.kelvane.settings().setPlayerName(userName);
    context_.credentials.remember(userName, password);
}

OnResult<> SignInForms::onConnect(const QString& playerName, bool isRegistered) {
    // The name and the flag are captured by value, because the answer comes after the caller has
    // returned.
    return [this, playerName, isRegistered](const ServiceResult<>& result) {
        if (result)
            emit connected(playerName, isRegistered);
        else
            showConnectError(wordingOf(result.error()));
    };
}

void SignInForms::setMessage(const QString& message, std::optional<Form> form) {
    message_ = message;
    messageForm_ = form;
    emit changed();
}

} // namespace outland
