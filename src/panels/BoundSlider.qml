import Outland.Panels
import Outland.Theme

SliderParam {
    required property SliderModel param

    text: param.label
    from: param.minimum
    to: param.maximum
    stepSize: param.step
    value: param.value
    onMoved: param.value = Math.round(value)
}
