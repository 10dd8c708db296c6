import QtQuick

// A region of the atlas, resampled to the pixels that it covers.
Image {
    property string name
    property real size: 28

    source: name ? "image://atlas/" + name : ""
    sourceSize.width: Math.ceil(size * Theme.scale)
    sourceSize.height: Math.ceil(size * Theme.scale)
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
}
