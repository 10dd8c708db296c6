import QtQuick
import Outland.Screens
import Outland.Theme

Item {
    id: view

    required property Splash splash

    visible: splash.shown

    Logo {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: view.width / 1.5
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
        width: view.width / 1.5
        text: view.splash.hint
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
