#include "l10n/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kalvo {
namespace {

// The QLocale of a catalogue code, or English for the languages Qt has no locale data for ("wuu", "ht", ...).
QLocale qtLocaleFor(const QString& code) {
    const QLocale locale(code);
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

UiLanguage::UiLanguage(QObject* parent)
    : QObject(parent)
    , _current(appLocalizationsFor(QStringLiteral("en"))) {}

UiLanguage::~UiLanguage() {
    _removeTranslators();
}

void UiLanguage::setLanguage(const QString& code) {
    AppLocalizations next = appLocalizationsFor(code);
    if (next.localeCode() == _installedCode) {
        return;
    }

    auto appTranslator = std::make_unique<QTranslator>();
    if (!appTranslator->load(appTranslationPath(next.localeCode()))) {
        qWarning("UiLanguage: cannot load %s", qPrintable(appTranslationPath(next.localeCode())));
    }
    // Qt's own file for the language, found through the locale's UI languages ("zh" finds qtbase_zh_CN.qm);
    // a language Qt does not know (C locale) or ships no texts for keeps Qt's built-in English.
    const QLocale locale(next.localeCode());
    std::unique_ptr<QTranslator> toolkitTranslator;
    if (locale.language() != QLocale::C) {
        toolkitTranslator = std::make_unique<QTranslator>();
        if (!toolkitTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            toolkitTranslator.reset();
        }
    }

    // Set before the translators go in, so that widgets retranslating on LanguageChange also see the new locale.
    QLocale::setDefault(qtLocaleFor(next.localeCode()));
    _removeTranslators();
    _appTranslator = std::move(appTranslator);
    _toolkitTranslator = std::move(toolkitTranslator);
    QCoreApplication::installTranslator(_appTranslator.get());
    if (_toolkitTranslator) {
        QCoreApplication::installTranslator(_toolkitTranslator.get());
    }
    _installedCode = next.localeCode();
    _current = std::move(next);
    emit changed();
}

void UiLanguage::_removeTranslators() {
    if (_appTranslator) {
        QCoreApplication::removeTranslator(_appTranslator.get());
        _appTranslator.reset();
    }
    if (_toolkitTranslator) {
        QCoreApplication::removeTranslator(_toolkitTranslator.get());
        _toolkitTranslator.reset();
    }
}

} // namespace kalvo
