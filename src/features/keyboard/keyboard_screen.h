#pragma once

#include "features/shared/full_page.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace kalvo {

class AppScope;
class GrowingTextEdit;
class TalkerScreen;
struct Profile;

// Free typing for users who can spell: a text field, word suggestions from the prediction model, and buttons that
// speak the text, show it full screen, call for attention or clear it. Spoken words are learned and logged unless
// the profile is incognito. A full page over the home; the typed text lives only as long as the page.
class KeyboardScreen : public FullPage {
    Q_OBJECT
public:
    explicit KeyboardScreen(AppScope& scope, QWidget* parent = nullptr);
    ~KeyboardScreen() override;

    GrowingTextEdit* field() const { return _field; }
    const QStringList& suggestions() const { return _suggestions; }
    // The chip of each suggestion, in order.
    QList<QPushButton*> suggestionChips() const;
    QPushButton* speakButton() const { return _speakButton; }
    QPushButton* fullscreenButton() const { return _fullscreenButton; }
    QToolButton* attentionButton() const { return _attention; }
    QToolButton* clearButton() const { return _clear; }

    // (previous word, word being typed) of the whole text; the cursor plays no part.
    static std::pair<QString, QString> _context(const QString& text);
    // The text after putting suggestion in place of the word being typed, followed by one space.
    static QString _withSuggestion(const QString& text, const QString& suggestion);
    // Splits at runs of white space, dropping empty pieces.
    static QStringList _words(const QString& text);

    void _updateSuggestions();
    void _applySuggestion(const QString& suggestion);
    QCoro::Task<void> _speak(Profile profile);
    void _fullscreen();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> _prepare();
    QCoro::Task<void> _attentionCall(Profile profile);
    void _onProfileChanged();
    void _retranslate();
    void _applyTheme();
    void _showSuggestions();

    AppScope& _scope;
    GrowingTextEdit* _field;
    QWidget* _chips;
    QHBoxLayout* _chipsLayout;
    QPushButton* _speakButton;
    QPushButton* _fullscreenButton;
    QToolButton* _attention;
    QToolButton* _clear;
    QStringList _suggestions;
    QString _preparedFor; // the profile the model was last loaded for from this screen
    bool _ready = false;  // suggestions follow the text once the model has loaded
    bool _focused = false;
};

// Puts the keyboard action on the talker's toolbar: each use opens a new KeyboardScreen as a full page over the home,
// with a footer made by footer when one is given.
void installKeyboardAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer = {});

} // namespace kalvo
