import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Panel {
    id: view

    required property SignInForms forms
    readonly property bool signingIn: forms.form === SignInForms.SignIn
    readonly property bool registering: forms.form === SignInForms.Register
    readonly property bool recovering: forms.form === SignInForms.Recover

    function submit() {
        if (signingIn)
            forms.logIn();
        else if (registering)
            forms.registerAccount();
        else
            forms.recoverPassword();
    }

    title: forms.title
    topPadding: 16

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            visible: view.forms.showsCredit
            text: "Made by the Quellcrest crew, for everyone who holds the line."
            color: Theme.textMuted
            font.pixelSize: 15
            elide: Text.ElideRight
        }

        Label {
            objectName: "errorMessage"
            Layout.fillWidth: true
            visible: text !== "" || (view.signingIn && !view.forms.showsCredit)
            text: view.forms.message
            color: view.forms.isMessageGoodNews ? Theme.good : Theme.textError
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 4
        }

        TextField {
            Layout.fillWidth: true
            visible: !view.recovering
            placeholderText: "Username"
            inputMethodHints: Qt.ImhNoPredictiveText
            text: view.forms.userName
            onVisibleChanged: if (visible) forceActiveFocus()
            onTextEdited: view.forms.userName = text
            onAccepted: view.submit()
        }

        TextField {
            Layout.fillWidth: true
            visible: !view.recovering
            placeholderText: view.signingIn ? "Password (Leave this blank to play as guest)" : "Password"
            echoMode: TextInput.Password
            text: view.forms.password
            onTextEdited: view.forms.password = text
            onAccepted: view.submit()
        }

        TextField {
            Layout.fillWidth: true
            visible: view.registering
            placeholderText: "Email (for password recovery)"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onTextEdited: view.forms.email = text
            onAccepted: view.submit()
        }

        TextField {
            Layout.fillWidth: true
            visible: view.recovering
            placeholderText: "Email or Username"
            onVisibleChanged: if (visible) forceActiveFocus()
            onTextEdited: view.forms.recovery = text
            onAccepted: view.submit()
        }

        GridLayout {
            Layout.topMargin: 4
            Layout.bottomMargin: -Theme.gap
            visible: view.signingIn
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: 4

            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 170
                text: "Login"
                highlighted: true
                onClicked: view.forms.logIn()
            }

            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 170
                text: "Create account"
                onClicked: view.forms.form = SignInForms.Register
            }

            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 170
                text: "Offline"
                onClicked: view.forms.playOffline()
            }

            Button {
                Layout.row: 1
                Layout.column: 1
                Layout.fillWidth: true
                Layout.preferredWidth: 170
                Layout.preferredHeight: 40
                text: "Forgot Password?"
                flat: true
                onClicked: view.forms.form = SignInForms.Recover
            }
        }

        RowLayout {
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignRight
            visible: !view.signingIn
            spacing: Theme.gap

            CheckBox {
                Layout.fillWidth: true
                visible: view.registering
                text: "Yes, newsletter!"
                checked: view.forms.newsletter
                onToggled: view.forms.newsletter = checked
            }

            Button {
                Layout.minimumWidth: 150
                text: view.registering ? "Register" : "Recover password"
                highlighted: true
                enabled: view.registering || !view.forms.isRecovering
                onClicked: view.submit()
            }

            Button {
                Layout.minimumWidth: 120
                text: "Cancel"
                onClicked: view.forms.form = SignInForms.SignIn
            }
        }
    }
}
