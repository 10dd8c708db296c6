import QtQuick

// Radio buttons of one parent exclude each other.
Choice {
    id: radio

    autoExclusive: true

    indicator: Well {
        y: (radio.height - height) / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: 13
        lit: radio.hovered || radio.visualFocus || radio.checked

        Rectangle {
            anchors.centerIn: parent
            visible: radio.checked
            width: 14
            height: 14
            radius: 7
            color: Theme.accent
        }
    }
}
