/*
 * Turns a language code into an AppLocalizations value: that code's compiled catalogue is loaded
 * from the resources into a QTranslator shared among copies, and every accessor looks its message
 * up by id. Accessors with arguments fill named placeholders such as {name} or {seconds} by plain
 * text replacement. lookupAppLocalizations accepts only supported codes and throws
 * std::logic_error for an unsupported code or a missing catalogue, while appLocalizationsFor falls
 * back to English. A QLocale is first reduced to its language code, so region and script play no
 * part.
 */
#include "l10n/app_localizations.h"

#include "core/languages.h"

#include <QTranslator>

#include <stdexcept>

namespace kalvo {
namespace {

// Builds a new translator on each call with no cache kept here; the shared pointer lets copies of
// AppLocalizations use the one translator.
std::shared_ptr<const QTranslator> loadTranslator(const QString& code) {
    auto translator = std::make_shared<QTranslator>();
    // Example: code de loads :/i18n/kalvo_de.qm, the path that appTranslationPath builds.
    if (!translator->load(appTranslationPath(code))) {
        // Every catalogue code has a compiled file in the library's resources; a missing one is a broken build.
        throw std::logic_error("The UI catalogue " + appTranslationPath(code).toStdString() + " is missing.");
    }
    return translator;
}

// Only the language counts: de_AT and de_DE both give de.
QString localeCodeOf(const QLocale& locale) {
    // The C locale (also what Qt makes of languages it does not know) yields "C", which no catalogue row has.
    return QLocale::languageToCode(locale.language());
}

// Always throws, naming the locale the caller asked for, which for the QLocale overload is its
// full name rather than the reduced code.
[[noreturn]] void failUnsupported(const QString& locale) {
    throw std::logic_error("AppLocalizations.delegate failed to load unsupported locale \"" + locale.toStdString() +
                           "\". Please report this problem to the Kalvo AAC developers.");
}

} // namespace

AppLocalizations::AppLocalizations(QString localeCode, std::shared_ptr<const QTranslator> translator)
    : _localeCode(std::move(localeCode))
    , _translator(std::move(translator)) {}

// An id missing from the catalogue gives an empty string, which the placeholder accessors then
// return unchanged.
QString AppLocalizations::text(const char* key) const {
    // lrelease -idbased stores each message under its id with an empty context.
    return _translator->translate(nullptr, key);
}

// Example: a 3 and b 4 turn each {a} into 3 and each {b} into 4, since replace changes every
// occurrence.
QString AppLocalizations::parentGateQuestion(int a, int b) const {
    // QString::number, not QLocale: the factors must not gain group separators or native digits.
    return text("parentGateQuestion")
        .replace(QStringLiteral("{a}"), QString::number(a))
        .replace(QStringLiteral("{b}"), QString::number(b));
}

// The placeholder accessors below share one pattern: fetch the message, then put the argument as
// given in place of each occurrence of its placeholder, with no escaping.
QString AppLocalizations::syncSignedInAs(const QString& email) const {
    return text("syncSignedInAs").replace(QStringLiteral("{email}"), email);
}

QString AppLocalizations::deleteProfileConfirm(const QString& name) const {
    return text("deleteProfileConfirm").replace(QStringLiteral("{name}"), name);
}

QString AppLocalizations::importExistingText(const QString& name) const {
    return text("importExistingText").replace(QStringLiteral("{name}"), name);
}

QString AppLocalizations::restoreConfirm(const QString& name, const QString& time) const {
    // {time} first: a name may itself contain "{time}".
    return text("restoreConfirm").replace(QStringLiteral("{time}"), time).replace(QStringLiteral("{name}"), name);
}

// The count is written with QString::number, so 1500 appears as 1500, without separators.
QString AppLocalizations::snapshotButtons(qint64 count) const {
    return text("snapshotButtons").replace(QStringLiteral("{count}"), QString::number(count));
}

QString AppLocalizations::importFileConfirm(const QString& name) const {
    return text("importFileConfirm").replace(QStringLiteral("{name}"), name);
}

// No placeholder here; the message is returned as stored.
QString AppLocalizations::printFolderTarget() const {
    return text("printFolderTarget");
}

// The percent arrives already formatted by the caller and is inserted as it is.
QString AppLocalizations::usageHomeShare(const QString& percent) const {
    return text("usageHomeShare").replace(QStringLiteral("{percent}"), percent);
}

QString AppLocalizations::deleteSnapshotConfirm(const QString& name) const {
    return text("deleteSnapshotConfirm").replace(QStringLiteral("{name}"), name);
}

QString AppLocalizations::deleteButtonConfirm(const QString& name) const {
    return text("deleteButtonConfirm").replace(QStringLiteral("{name}"), name);
}

QString AppLocalizations::deleteFolderPages(const QString& name) const {
    return text("deleteFolderPages").replace(QStringLiteral("{name}"), name);
}

QString AppLocalizations::pinLocked(int seconds) const {
    return text("pinLocked").replace(QStringLiteral("{seconds}"), QString::number(seconds));
}

// The talker screen's countdown calls this only with seconds above zero.
QString AppLocalizations::editEndsIn(int seconds) const {
    return text("editEndsIn").replace(QStringLiteral("{seconds}"), QString::number(seconds));
}

QString AppLocalizations::wordLeavesPage(const QString& name) const {
    return text("wordLeavesPage").replace(QStringLiteral("{name}"), name);
}

// The key is the accessor's own name, so the two cannot drift apart.
#define KALVO_MESSAGE(key)                                                                                             \
    QString AppLocalizations::key() const {                                                                            \
        return text(#key);                                                                                             \
    }

// Each line defines one accessor without arguments that returns the message stored under its own
// name, so appTitle() returns text("appTitle"); an id absent from the catalogue shows up only as
// empty text at run time.
KALVO_MESSAGE(accessibility)
KALVO_MESSAGE(addNew)
KALVO_MESSAGE(addPhrase)
KALVO_MESSAGE(addTypeCard)
KALVO_MESSAGE(addTypeFolder)
KALVO_MESSAGE(appTitle)
KALVO_MESSAGE(attentionButton)
KALVO_MESSAGE(attentionText)
KALVO_MESSAGE(boardExchange)
KALVO_MESSAGE(buttonColor)
KALVO_MESSAGE(buttonLabel)
KALVO_MESSAGE(buttonSpeakText)
KALVO_MESSAGE(cancel)
KALVO_MESSAGE(chooseSymbol)
KALVO_MESSAGE(clearSentence)
KALVO_MESSAGE(colorDescriptor)
KALVO_MESSAGE(colorFolder)
KALVO_MESSAGE(colorNegation)
KALVO_MESSAGE(colorNoun)
KALVO_MESSAGE(colorPeople)
KALVO_MESSAGE(colorPreposition)
KALVO_MESSAGE(colorQuestion)
KALVO_MESSAGE(colorSocial)
KALVO_MESSAGE(colorVerb)
KALVO_MESSAGE(create)
KALVO_MESSAGE(deleteLastWord)
KALVO_MESSAGE(documentation)
KALVO_MESSAGE(donateFree)
KALVO_MESSAGE(donateSupport)
KALVO_MESSAGE(editButton)
KALVO_MESSAGE(editMode)
KALVO_MESSAGE(enterPin)
KALVO_MESSAGE(exitEditMode)
KALVO_MESSAGE(exportDone)
KALVO_MESSAGE(exportProfile)
KALVO_MESSAGE(fromGallery)
KALVO_MESSAGE(fullscreenShow)
KALVO_MESSAGE(goHome)
KALVO_MESSAGE(hideButton)
KALVO_MESSAGE(hideHint)
KALVO_MESSAGE(importDone)
KALVO_MESSAGE(importFailed)
KALVO_MESSAGE(importProfile)
KALVO_MESSAGE(keyboardHint)
KALVO_MESSAGE(keyboardTitle)
KALVO_MESSAGE(languageNoVoice)
KALVO_MESSAGE(languageSearchHint)
KALVO_MESSAGE(languageUiNotTranslated)
KALVO_MESSAGE(newProfile)
KALVO_MESSAGE(obfExport)
KALVO_MESSAGE(obfExportDone)
KALVO_MESSAGE(obfImport)
KALVO_MESSAGE(obfImportDone)
KALVO_MESSAGE(ok)
KALVO_MESSAGE(onboardingBody)
KALVO_MESSAGE(onboardingStart)
KALVO_MESSAGE(onboardingTitle)
KALVO_MESSAGE(openFolder)
KALVO_MESSAGE(pageNext)
KALVO_MESSAGE(pagePrevious)
KALVO_MESSAGE(parentGateTitle)
KALVO_MESSAGE(phrasesEmpty)
KALVO_MESSAGE(phrasesTitle)
KALVO_MESSAGE(pinHint)
KALVO_MESSAGE(profileName)
KALVO_MESSAGE(profiles)
KALVO_MESSAGE(removeSymbol)
KALVO_MESSAGE(save)
KALVO_MESSAGE(searchSymbols)
KALVO_MESSAGE(settings)
KALVO_MESSAGE(settingsAcceptDelay)
KALVO_MESSAGE(settingsAuditoryCues)
KALVO_MESSAGE(settingsIncognito)
KALVO_MESSAGE(settingsLanguage)
KALVO_MESSAGE(settingsPitch)
KALVO_MESSAGE(settingsScanInterval)
KALVO_MESSAGE(settingsScanning)
KALVO_MESSAGE(settingsScanningHint)
KALVO_MESSAGE(settingsShowLabels)
KALVO_MESSAGE(settingsSpeakEachWord)
KALVO_MESSAGE(settingsSpeechRate)
KALVO_MESSAGE(settingsVoice)
KALVO_MESSAGE(shareCode)
KALVO_MESSAGE(showButton)
KALVO_MESSAGE(speakSentence)
KALVO_MESSAGE(syncDone)
KALVO_MESSAGE(syncEmail)
KALVO_MESSAGE(syncFailed)
KALVO_MESSAGE(syncPassword)
KALVO_MESSAGE(syncPull)
KALVO_MESSAGE(syncPush)
KALVO_MESSAGE(syncSignIn)
KALVO_MESSAGE(syncSignOut)
KALVO_MESSAGE(syncSignUp)
KALVO_MESSAGE(syncTitle)
KALVO_MESSAGE(whatToAdd)
KALVO_MESSAGE(wrongPin)
KALVO_MESSAGE(deleteProfile)
KALVO_MESSAGE(importAsNew)
KALVO_MESSAGE(importExistingTitle)
KALVO_MESSAGE(importReplace)
KALVO_MESSAGE(lastProfileKept)
KALVO_MESSAGE(profileDeleted)
KALVO_MESSAGE(renameProfile)
KALVO_MESSAGE(restore)
KALVO_MESSAGE(restoreDone)
KALVO_MESSAGE(restoreFailed)
KALVO_MESSAGE(snapshots)
KALVO_MESSAGE(snapshotsEmpty)
KALVO_MESSAGE(editFailed)
KALVO_MESSAGE(undo)
KALVO_MESSAGE(redo)
KALVO_MESSAGE(pageFull)
KALVO_MESSAGE(moveToPage)
KALVO_MESSAGE(recentMessages)
KALVO_MESSAGE(saveAsPhrase)
KALVO_MESSAGE(phraseSaved)
KALVO_MESSAGE(editPhrase)
KALVO_MESSAGE(moveUp)
KALVO_MESSAGE(moveDown)
KALVO_MESSAGE(changePin)
KALVO_MESSAGE(pinOld)
KALVO_MESSAGE(pinNew)
KALVO_MESSAGE(pinRepeat)
KALVO_MESSAGE(pinRules)
KALVO_MESSAGE(pinMismatch)
KALVO_MESSAGE(pinChanged)
KALVO_MESSAGE(stayInEditMode)
KALVO_MESSAGE(settingsGridSize)
KALVO_MESSAGE(settingsRows)
KALVO_MESSAGE(settingsColumns)
KALVO_MESSAGE(folderOpens)
KALVO_MESSAGE(newPage)
KALVO_MESSAGE(pageName)
KALVO_MESSAGE(speakPreview)
KALVO_MESSAGE(folderOwnPage)
KALVO_MESSAGE(pageGone)
KALVO_MESSAGE(settingsSpeaker)
KALVO_MESSAGE(speakerNotSet)
KALVO_MESSAGE(speakerFeminine)
KALVO_MESSAGE(speakerMasculine)
KALVO_MESSAGE(printBoard)
KALVO_MESSAGE(printAllPages)
KALVO_MESSAGE(printShownPage)
KALVO_MESSAGE(printPaper)
KALVO_MESSAGE(printCellsAsScreen)
KALVO_MESSAGE(printCellsFitted)
KALVO_MESSAGE(printDone)
KALVO_MESSAGE(printFailed)
KALVO_MESSAGE(usageReport)
KALVO_MESSAGE(usageDays7)
KALVO_MESSAGE(usageDays30)
KALVO_MESSAGE(usageAll)
KALVO_MESSAGE(usageTopWords)
KALVO_MESSAGE(usageWordsPerDay)
KALVO_MESSAGE(usageNeverUsed)
KALVO_MESSAGE(usageExportCsv)
KALVO_MESSAGE(usageClearLog)
KALVO_MESSAGE(usageClearConfirm)
KALVO_MESSAGE(usageCleared)
KALVO_MESSAGE(usageIncognito)
KALVO_MESSAGE(usageNoWords)
KALVO_MESSAGE(cloudServer)
KALVO_MESSAGE(cloudServerAddress)
KALVO_MESSAGE(cloudServerKey)
KALVO_MESSAGE(cloudNoServer)
KALVO_MESSAGE(cloudServerInsecure)
KALVO_MESSAGE(cloudServerUnreachable)
KALVO_MESSAGE(cloudServerWrong)
KALVO_MESSAGE(openByCode)
KALVO_MESSAGE(shareCodeInvalid)
KALVO_MESSAGE(shareCodeNotFound)
KALVO_MESSAGE(renewShareCode)
KALVO_MESSAGE(scanBack)
KALVO_MESSAGE(settingsScanOrder)
KALVO_MESSAGE(scanOrderRowColumn)
KALVO_MESSAGE(scanOrderLinear)
KALVO_MESSAGE(settingsScanPause)
KALVO_MESSAGE(settingsScanStartOnPress)
KALVO_MESSAGE(settingsDwell)
KALVO_MESSAGE(dwellOff)
KALVO_MESSAGE(settingsHighVisibility)
KALVO_MESSAGE(keyboardNeedsInputMethod)
KALVO_MESSAGE(keySpace)
KALVO_MESSAGE(keyBackspace)
KALVO_MESSAGE(keyShift)
KALVO_MESSAGE(allPhrases)
KALVO_MESSAGE(phraseCategory)
KALVO_MESSAGE(settingsKeyOrder)
KALVO_MESSAGE(keyOrderAlphabetical)
KALVO_MESSAGE(keyOrderFrequency)

#undef KALVO_MESSAGE

QString AppLocalizations::delete_() const {
    // delete is a C++ keyword, so this accessor carries a trailing underscore and passes the
    // message id delete by hand instead of through the macro.
    return text("delete");
}

QString appTranslationPath(const QString& code) {
    // Example: en gives :/i18n/kalvo_en.qm; the code goes in unchanged, so it must match the
    // catalogue file names.
    return QStringLiteral(":/i18n/kalvo_%1.qm").arg(code);
}

AppLocalizations lookupAppLocalizations(const QString& code) {
    // Checked first so an unsupported code reports as unsupported rather than as a missing
    // catalogue; both paths throw std::logic_error.
    if (!hasUiTranslation(code)) {
        failUnsupported(code);
    }
    return AppLocalizations(code, loadTranslator(code));
}

AppLocalizations lookupAppLocalizations(const QLocale& locale) {
    const QString code = localeCodeOf(locale);
    if (!hasUiTranslation(code)) {
        // The error shows the locale's full name, such as de_AT, and the call below checks the
        // reduced code again.
        failUnsupported(locale.name());
    }
    return lookupAppLocalizations(code);
}

bool hasUiTranslation(const QString& code) {
    // Support and a compiled catalogue are tied: every code isSupportedLanguage accepts must have
    // its file, or loadTranslator throws.
    return isSupportedLanguage(code);
}

QList<QLocale> kalvoSupportedLocales() {
    // One QLocale per app language, in the order appLanguages gives.
    QList<QLocale> locales;
    locales.reserve(static_cast<qsizetype>(appLanguages().size()));
    for (const AppLanguage& language : appLanguages()) {
        locales.append(QLocale(language.code));
    }
    return locales;
}

AppLocalizations appLocalizationsFor(const QString& code) {
    // A code without a translation gets English, so this throws only when a catalogue is missing;
    // it relies on en itself being supported.
    return lookupAppLocalizations(hasUiTranslation(code) ? code : QStringLiteral("en"));
}

AppLocalizations appLocalizationsFor(const QLocale& locale) {
    // The locale is reduced to its language code first, so fr_CA is served by the fr catalogue
    // whenever fr is supported.
    return appLocalizationsFor(localeCodeOf(locale));
}

} // namespace kalvo
