#pragma once

#include "core/state_cell.h"
#include "core/theme.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QStackedWidget;

namespace kalvo {

class AppScope;
class WatchBridge;

// Set to true by the home screen once it has drawn its content for the active profile (the board, or its error).
ValueCell<bool>& homeContentDrawnProvider(AppScope& scope);

// The application root: title, theme, text direction and UI language follow the active profile; it holds the
// stack of full pages with the home screen at its bottom.
class KalvoApp : public QWidget {
    Q_OBJECT
public:
    KalvoApp(AppScope& scope, WatchBridge& watchBridge, QWidget* parent = nullptr);
    ~KalvoApp() override;

    // The home screen, at the bottom of the page stack; the root owns it.
    void setHome(QWidget* home);
    QWidget* home() const;
    // Full pages over the home, each with its own back control that calls popPage().
    void pushPage(QWidget* page);
    void popPage();
    QWidget* currentPage() const;

    const KalvoTheme& theme() const { return _theme; }
    // The UI language: the profile's (English when the catalogue lacks it), or the system's while none is loaded.
    QString uiLanguageCode() const;
    // The language code that decides text direction: the profile's, or the system's while none is loaded.
    QString directionLanguage() const;

    // Text direction for a language code: right to left only for catalogue languages written that way.
    static Qt::LayoutDirection directionFor(const QString& languageCode);

Q_SIGNALS:
    // Once, after the home screen has drawn its content for the active profile (the board, or its error).
    void firstFrameDrawn();

private:
    void _onProfileChanged();
    void _applyDirection();
    void _applyTheme(bool dark);

    AppScope& _scope;
    WatchBridge& _watchBridge;
    QStackedWidget* _pages;
    KalvoTheme _theme;
    std::optional<QString> _lastLanguage;
};

} // namespace kalvo
