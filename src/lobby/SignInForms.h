#pragma once

#include "service/ServiceResult.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace outland {

struct LobbyContext;

/// The three forms of the sign-in screen, of which one is shown at a time.
class SignInForms : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Form form READ form WRITE setForm NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool isMessageGoodNews READ isMessageGoodNews NOTIFY changed)
    Q_PROPERTY(bool showsCredit READ showsCredit NOTIFY changed)
    Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY changed)
    Q_PROPERTY(QString userName MEMBER userName NOTIFY inputsChanged)
    Q_PROPERTY(QString password MEMBER password NOTIFY inputsChanged)
    Q_PROPERTY(QString email MEMBER email NOTIFY inputsChanged)
    Q_PROPERTY(QString recovery MEMBER recovery NOTIFY inputsChanged)
    Q_PROPERTY(bool newsletter MEMBER newsletter NOTIFY inputsChanged)

public:
    enum Form { SignIn, Register, Recover };
    Q_ENUM(Form)

    explicit SignInForms(const LobbyContext& context) : context_(context) {}

    /// Fills the inputs with what the device remembers.
    void recallInputs();

    Form form() const { return form_; }
    void setForm(Form form);
    QString title() const;

    /// The last error or recovery result, for as long as the form that it was shown in is on the screen.
    QString message() const { return messageForm_ == form_ ? message_ : QString(); }
    bool isMessageGoodNews() const;
    bool showsCredit() const { return form_ == SignIn && messageForm_ != SignIn; }
    bool isRecovering() const { return isRecovering_; }

    /// Plays as a guest when the password is empty.
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void registerAccount();
    Q_INVOKABLE void recoverPassword();
    Q_INVOKABLE void playOffline();

    void showConnectError(const QString& message);

    // The inputs, as typed. Name and password are shared by the sign-in and the register form.
    QString userName;
    QString password;
    QString email;
    QString recovery;
    bool newsletter = true;

signals:
    void changed();
    void inputsChanged();
    void connected(const QString& playerName, bool isRegistered);

private:
    void connectAsGuest();
    void rememberAccount();
    OnResult<> onConnect(const QString& playerName, bool isRegistered);
    void setMessage(const QString& message, std::optional<Form> form);

    const LobbyContext& context_;
    Form form_ = SignIn;
    QString message_;
    std::optional<Form> messageForm_;
    bool isRecovering_ = false;
};

} // namespace outland
