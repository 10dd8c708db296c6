import QtQuick

Choice {
    id: toggle

    indicator: Well {
        y: (toggle.height - height) / 2
        implicitWidth: 50
        implicitHeight: 28
        radius: 14
        lit: toggle.hovered || toggle.visualFocus || toggle.checked
        color: toggle.checked ? Theme.accent : Theme.well

        Rectangle {
            x: toggle.checked ? 26 : 4
            y: 4
            width: 20
            height: 20
            radius: 10
            color: toggle.checked ? Theme.text : Theme.textMuted

            Behavior on x { NumberAnimation { duration: Theme.quickMilliseconds } }
        }
    }
}
