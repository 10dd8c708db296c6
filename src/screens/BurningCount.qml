import Outland.Screens
import Outland.Theme

Tag {
    required property MapScene scene

    x: Math.round((parent.width - width) / 2)
    y: 5
    text: scene.shown ? scene.labelTotalTreesOnFire : ""
}
