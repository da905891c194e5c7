#pragma once

#include "features/shared/full_page.h"

#include <QCoroTask>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

namespace kalvo {

class AppScope;
class GrowingTextEdit;
class TalkerScreen;
struct Profile;

// Free typing for users who can spell: a text field, word suggestions from the prediction model, and buttons that
// speak the text, show it full screen, call for attention, clear it (undoable), recall a recent message or save it
// as a phrase. Spoken words are learned and logged unless the profile is incognito. A full page over the home; the
// typed text is kept per profile as a draft (profile option "_keyboardDraft", which stays on this device), so
// leaving the page loses nothing.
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
    QToolButton* historyButton() const { return _historyButton; }
    QToolButton* savePhraseButton() const { return _savePhrase; }
    // The profile's recent messages, newest first, once loaded.
    const QStringList& history() const { return _history; }
    // True once the draft and the history of the active profile have been read.
    bool draftLoaded() const { return _draftReady; }

    // (previous word, word being typed) of the whole text; the cursor plays no part.
    static std::pair<QString, QString> _context(const QString& text);
    // The text after putting suggestion in place of the word being typed, followed by one space.
    static QString _withSuggestion(const QString& text, const QString& suggestion);
    // Splits at runs of white space, dropping empty pieces.
    static QStringList _words(const QString& text);
    // Whether a word written after text starts a sentence: nothing but white space before it, or a full stop, a
    // question or an exclamation mark.
    static bool _atSentenceStart(const QString& text);
    // A suggestion in its written form, with a capital where the sentence starts or the typed word has one.
    static QString _cased(const QString& shown, const QString& typed, bool sentenceStart);

    void _updateSuggestions();
    void _applySuggestion(const QString& suggestion);
    QCoro::Task<void> _speak(Profile profile);
    void _fullscreen();
    // Empties the field as one edit that Ctrl+Z takes back.
    void _clearText();
    // Puts a recent message in the field in place of its text, as one undoable edit.
    void _recall(const QString& message);
    QCoro::Task<void> _saveAsPhrase();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> _prepare();
    QCoro::Task<void> _loadDraft(QString profileId);
    void _saveDraft();
    void _fillHistoryMenu();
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
    QToolButton* _historyButton;
    QToolButton* _savePhrase;
    QMenu* _historyMenu;
    QTimer _draftTimer;     // writes the draft a moment after the last change
    QString _draftFor;      // the profile whose draft the field holds
    bool _draftReady = false; // nothing is written before the stored draft has been read
    QStringList _history;
    QStringList _suggestions;
    QString _preparedFor; // the profile the model was last loaded for from this screen
    bool _ready = false;  // suggestions follow the text once the model has loaded
    bool _focused = false;
};

// Puts the keyboard action on the talker's toolbar: each use opens a new KeyboardScreen as a full page over the home,
// with a footer made by footer when one is given.
void installKeyboardAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer = {});

} // namespace kalvo
