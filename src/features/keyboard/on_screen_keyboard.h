#pragma once

#include "features/keyboard/key_layout.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace kalvo {

class AppScope;

// Big keys for the active profile's language that type into a text field: the letters in alphabetical order or,
// as the profile chooses, by frequency (with a shift for cased scripts, for one letter), the digits, and space,
// backspace, clear and speak. Rows follow the reading direction. Each key is a button, so touch, the mouse, dwell
// and scanning (row, then key) all reach it. For languages typed with an input method it shows a message instead
// and leaves typing to the computer's keyboard.
class OnScreenKeyboard : public QWidget {
    Q_OBJECT
public:
    OnScreenKeyboard(AppScope& scope, QTextEdit* field, QWidget* parent = nullptr);

    const KeyLayout& layout() const { return _layout; }
    QString languageCode() const { return _language; }
    // The key that types text (as shown now), or nullptr.
    QPushButton* key(const QString& text) const;
    QPushButton* shiftKey() const { return _shift; }
    QPushButton* spaceKey() const { return _space; }
    QPushButton* backspaceKey() const { return _backspace; }
    QPushButton* clearKey() const { return _clearKey; }
    QPushButton* speakKey() const { return _speakKey; }
    QLabel* message() const { return _message; }
    bool shifted() const { return _shifted; }

Q_SIGNALS:
    void clearRequested();
    void speakRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _rebuild();
    void _retranslate();
    void _type(const QString& text);
    void _backspaceOnce();
    void _setShifted(bool on);
    QPushButton* _makeKey(const QString& text, QWidget* parent);

    AppScope& _scope;
    QTextEdit* _field;
    QString _language;
    bool _byFrequency = false;
    KeyLayout _layout;
    QVBoxLayout* _rows;
    QWidget* _keys = nullptr;
    QList<QPushButton*> _letterKeys;
    QPushButton* _shift = nullptr;
    QPushButton* _space = nullptr;
    QPushButton* _backspace = nullptr;
    QPushButton* _clearKey = nullptr;
    QPushButton* _speakKey = nullptr;
    QLabel* _message;
    bool _shifted = false;
};

} // namespace kalvo
