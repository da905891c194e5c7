#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace kalvo {

// The UI message catalogue of one language: every text the application's own screens show, by key. A cheap
// value: copies share one read-only translator loaded from the compiled catalogue ":/i18n/kalvo_<code>.qm".
// Instances come from lookupAppLocalizations() or appLocalizationsFor().
class AppLocalizations {
public:
    // The catalogue code this instance serves ("en", "de", "yue", ...).
    QString localeCode() const { return _localeCode; }

    // The text of `key` (a text id of the translation files); empty for a key the catalogue lacks.
    QString text(const char* key) const;

    // One accessor per key; `delete_` reads the key "delete", a C++ keyword.
    QString accessibility() const;
    QString addNew() const;
    QString addPhrase() const;
    QString addTypeCard() const;
    QString addTypeFolder() const;
    QString appTitle() const;
    QString attentionButton() const;
    QString attentionText() const;
    QString boardExchange() const;
    QString buttonColor() const;
    QString buttonLabel() const;
    QString buttonSpeakText() const;
    QString cancel() const;
    QString chooseSymbol() const;
    QString clearSentence() const;
    QString colorDescriptor() const;
    QString colorFolder() const;
    QString colorNegation() const;
    QString colorNoun() const;
    QString colorPeople() const;
    QString colorPreposition() const;
    QString colorQuestion() const;
    QString colorSocial() const;
    QString colorVerb() const;
    QString create() const;
    QString delete_() const;
    QString deleteLastWord() const;
    QString documentation() const;
    QString donateFree() const;
    QString donateSupport() const;
    QString editButton() const;
    QString editMode() const;
    QString enterPin() const;
    QString exitEditMode() const;
    QString exportDone() const;
    QString exportProfile() const;
    QString fromGallery() const;
    QString fullscreenShow() const;
    QString goHome() const;
    QString hideButton() const;
    QString hideHint() const;
    QString importDone() const;
    QString importFailed() const;
    QString importProfile() const;
    QString keyboardHint() const;
    QString keyboardTitle() const;
    QString languageNoVoice() const;
    QString languageSearchHint() const;
    QString languageUiNotTranslated() const;
    QString newProfile() const;
    QString obfExport() const;
    QString obfExportDone() const;
    QString obfImport() const;
    QString obfImportDone() const;
    QString ok() const;
    QString onboardingBody() const;
    QString onboardingStart() const;
    QString onboardingTitle() const;
    QString openFolder() const;
    QString pageNext() const;
    QString pagePrevious() const;
    QString parentGateTitle() const;
    QString phrasesEmpty() const;
    QString phrasesTitle() const;
    QString pinHint() const;
    QString profileName() const;
    QString profiles() const;
    QString removeSymbol() const;
    QString save() const;
    QString searchSymbols() const;
    QString settings() const;
    QString settingsAcceptDelay() const;
    QString settingsAuditoryCues() const;
    QString settingsIncognito() const;
    QString settingsLanguage() const;
    QString settingsPitch() const;
    QString settingsScanInterval() const;
    QString settingsScanning() const;
    QString settingsScanningHint() const;
    QString settingsShowLabels() const;
    QString settingsSpeakEachWord() const;
    QString settingsSpeechRate() const;
    QString settingsVoice() const;
    QString shareCode() const;
    QString showButton() const;
    QString speakSentence() const;
    QString syncDone() const;
    QString syncEmail() const;
    QString syncFailed() const;
    QString syncPassword() const;
    QString syncPull() const;
    QString syncPush() const;
    QString syncSignIn() const;
    QString syncSignOut() const;
    QString syncSignUp() const;
    QString syncTitle() const;
    QString whatToAdd() const;
    QString wrongPin() const;
    QString deleteProfile() const;
    QString importAsNew() const;
    QString importExistingTitle() const;
    QString importReplace() const;
    QString lastProfileKept() const;
    QString profileDeleted() const;
    QString renameProfile() const;
    QString restore() const;
    QString restoreDone() const;
    QString restoreFailed() const;
    QString snapshots() const;
    QString snapshotsEmpty() const;
    QString editFailed() const;
    QString undo() const;
    QString redo() const;
    QString pageFull() const;
    QString moveToPage() const;
    QString recentMessages() const;
    QString saveAsPhrase() const;
    QString phraseSaved() const;
    QString editPhrase() const;
    QString moveUp() const;
    QString moveDown() const;
    QString changePin() const;
    QString pinOld() const;
    QString pinNew() const;
    QString pinRepeat() const;
    QString pinRules() const;
    QString pinMismatch() const;
    QString pinChanged() const;
    QString stayInEditMode() const;
    QString settingsGridSize() const;
    QString settingsRows() const;
    QString settingsColumns() const;
    QString folderOpens() const;
    QString newPage() const;
    QString pageName() const;
    QString speakPreview() const;
    QString folderOwnPage() const;
    QString pageGone() const;
    QString settingsSpeaker() const;
    QString speakerNotSet() const;
    QString speakerFeminine() const;
    QString speakerMasculine() const;
    QString printBoard() const;
    QString printAllPages() const;
    QString printShownPage() const;
    QString printPaper() const;
    QString printCellsAsScreen() const;
    QString printCellsFitted() const;
    QString printDone() const;
    QString printFailed() const;
    QString usageReport() const;
    QString usageDays7() const;
    QString usageDays30() const;
    QString usageAll() const;
    QString usageTopWords() const;
    QString usageWordsPerDay() const;
    QString usageNeverUsed() const;
    QString usageExportCsv() const;
    QString usageClearLog() const;
    QString usageClearConfirm() const;
    QString usageCleared() const;
    QString usageIncognito() const;
    QString usageNoWords() const;
    QString cloudServer() const;
    QString cloudServerAddress() const;
    QString cloudServerKey() const;
    QString cloudNoServer() const;
    QString cloudServerInsecure() const;
    QString cloudServerUnreachable() const;
    QString cloudServerWrong() const;
    QString openByCode() const;
    QString shareCodeInvalid() const;
    QString shareCodeNotFound() const;
    QString renewShareCode() const;
    QString scanBack() const;
    QString settingsScanOrder() const;
    QString scanOrderRowColumn() const;
    QString scanOrderLinear() const;
    QString settingsScanPause() const;
    QString settingsScanStartOnPress() const;
    QString settingsDwell() const;
    QString dwellOff() const;
    QString settingsHighVisibility() const;
    QString keyboardNeedsInputMethod() const;
    QString keySpace() const;
    QString keyBackspace() const;
    QString keyShift() const;
    QString allPhrases() const;
    QString phraseCategory() const;
    QString settingsKeyOrder() const;
    QString keyOrderAlphabetical() const;
    QString keyOrderFrequency() const;

    // "Please solve: {a} × {b} = ?" with both factors in plain decimal digits, whatever the locale.
    QString parentGateQuestion(int a, int b) const;
    // "Signed in as {email}"; `email` is inserted verbatim.
    QString syncSignedInAs(const QString& email) const;
    // "Delete the profile “{name}” …"; `name` is inserted verbatim.
    QString deleteProfileConfirm(const QString& name) const;
    // "The file holds “{name}” …"; `name` is inserted verbatim.
    QString importExistingText(const QString& name) const;
    // "Replace “{name}” with the snapshot of {time}? …".
    QString restoreConfirm(const QString& name, const QString& time) const;
    // "Buttons: {count}" with the count in plain decimal digits.
    QString snapshotButtons(qint64 count) const;
    // "Delete the button “{name}”? …"; `name` is inserted verbatim.
    QString deleteButtonConfirm(const QString& name) const;
    // "Also delete the page “{name}” …"; `name` is inserted verbatim.
    QString deleteFolderPages(const QString& name) const;
    // "Too many wrong PINs. Try again in {seconds} s." with the seconds in plain decimal digits.
    QString pinLocked(int seconds) const;
    // "Edit mode ends in {seconds} s" with the seconds in plain decimal digits.
    QString editEndsIn(int seconds) const;
    // "Nothing else leads to the page “{name}” once this folder is a word."; `name` is inserted verbatim.
    QString wordLeavesPage(const QString& name) const;
    // "Import “{name}” as a new profile?" for a file opened from the desktop; `name` is inserted verbatim.
    QString importFileConfirm(const QString& name) const;
    // "→ {page}, sheet {sheet}" on a printed folder tile; the caller fills both in (a page name is data).
    QString printFolderTarget() const;
    // "From the home page: {percent}"; `percent` is inserted verbatim.
    QString usageHomeShare(const QString& percent) const;
    // "Delete the snapshot “{name}” from the cloud? …"; `name` is inserted verbatim.
    QString deleteSnapshotConfirm(const QString& name) const;

private:
    AppLocalizations(QString localeCode, std::shared_ptr<const QTranslator> translator);
    friend AppLocalizations lookupAppLocalizations(const QString& code);

    QString _localeCode;
    std::shared_ptr<const QTranslator> _translator;
};

// The resource holding the compiled catalogue of a catalogue code.
QString appTranslationPath(const QString& code);

// The catalogue of a code of appLanguages(); the comparison is exact (no region, case-sensitive). Throws
// std::logic_error for any other code: that is a programming error, callers with arbitrary codes use
// appLocalizationsFor().
AppLocalizations lookupAppLocalizations(const QString& code);
// The catalogue for the locale's language; region and script are ignored, deprecated subtags are already
// canonical in QLocale ("iw" reads as "he"). Qt cannot represent some catalogue languages ("wuu", "pnb", "bho",
// "nan", "hak", "hmn", "ht" become the C locale), so those are only reachable through the code overload.
AppLocalizations lookupAppLocalizations(const QLocale& locale);

// Whether the catalogue code has a UI catalogue: exactly the codes of appLanguages().
bool hasUiTranslation(const QString& code);

// One locale per row of appLanguages(), in that order (English first), built afresh on each call. The rows Qt
// cannot represent hold the C locale, so match requested languages with hasUiTranslation() or
// appLocalizationsFor(), never by comparing QLocale values.
QList<QLocale> kalvoSupportedLocales();

// The catalogue of `code`, or the English one for any code outside the catalogue. Never fails.
AppLocalizations appLocalizationsFor(const QString& code);
// The catalogue for the locale's language, or English; the C locale gives English.
AppLocalizations appLocalizationsFor(const QLocale& locale);

} // namespace kalvo
