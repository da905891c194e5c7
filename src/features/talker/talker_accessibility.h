#pragma once

class QWidget;

namespace kalvo {

// Makes assistive technology see a hand-painted control as a button: role Button, the widget's accessible name and
// description, and a press action. The press calls the widget's invokable accessiblePress() when it has one, and
// otherwise clicks its centre. Call before the widget is first shown.
void markAsAccessibleButton(QWidget* widget);

} // namespace kalvo
