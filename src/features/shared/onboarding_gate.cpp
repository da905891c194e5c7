/*
 * Wraps a child widget and shows a one-time introduction dialog over it. The child's first paint
 * schedules _introduce, which reads a stored flag and, if it is unset and the gate is visible,
 * starts showIntroduction. That coroutine waits for showDialog to finish and then stores the flag,
 * as long as the gate still exists.
 */
#include "features/shared/onboarding_gate.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/shared/modal.h"
#include "platform/preferences_store.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kalvo {

namespace {

const QString kOnboardingDone = QStringLiteral("kalvo_onboarding_done");

// Builds the introduction dialog: a title at 1.5 times the font size, the body as plain text in a
// scroll area at least 160 high, and a start button that accepts.
QDialog* introductionDialog(const AppLocalizations& t) {
    auto* dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("onboardingDialog"));
    dialog->setAccessibleName(t.onboardingTitle());
    dialog->setMinimumWidth(420);
    dialog->setMaximumWidth(560);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto* title = new QLabel(t.onboardingTitle(), dialog);
    QFont headline = title->font();
    headline.setPointSizeF(headline.pointSizeF() * 1.5);
    title->setFont(headline);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto* body = new QLabel(t.onboardingBody(), dialog);
    body->setObjectName(QStringLiteral("onboardingBody"));
    body->setWordWrap(true);
    body->setTextFormat(Qt::PlainText);
    body->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    auto* scroll = new QScrollArea(dialog);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(160);
    layout->addWidget(scroll, 1);

    auto* start = new QPushButton(t.onboardingStart(), dialog);
    start->setObjectName(QStringLiteral("onboardingStart"));
    // As the default button, it also takes Enter.
    start->setDefault(true);
    QObject::connect(start, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(start, 0, Qt::AlignTrailing);
    start->setFocus();
    return dialog;
}

// The texts are held by value and the gate through a QPointer, because the coroutine outlives the
// call that starts it.
QCoro::Task<void> showIntroduction(QPointer<QWidget> gate, AppLocalizations texts, PreferencesStore* preferences) {
    co_await showDialog(gate, introductionDialog(texts));
    // Stored however the user closed it; a run that ends with the dialog open shows it again next time.
    if (gate)
        preferences->setBool(kOnboardingDone, true);
}

} // namespace

OnboardingGate::OnboardingGate(AppScope& scope, QWidget* child, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _child(child) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    // Watching the child's events lets the gate react to its first paint.
    child->installEventFilter(this);
}

bool OnboardingGate::eventFilter(QObject* watched, QEvent* event) {
    // After the child's first paint, so that the board is already on screen under the dialog.
    if (watched == _child && event->type() == QEvent::Paint && !_scheduled) {
        _scheduled = true;
        QTimer::singleShot(0, this, &OnboardingGate::_introduce);
    }
    return QWidget::eventFilter(watched, event);
}

void OnboardingGate::_introduce() {
    PreferencesStore* preferences = _scope.platform().preferences;
    // Without a preferences store, no introduction is shown.
    if (!preferences)
        return;
    try {
        // A missing value counts as not done yet.
        if (preferences->getBool(kOnboardingDone).value_or(false))
            return;
    } catch (const std::exception&) {
        return; // an unreadable store: no introduction in this run, and nothing stored
    }
    // A gate that is hidden at that moment returns here, and because _scheduled is already set it
    // never tries again in this run.
    if (!isVisible())
        return;
    // _introduce returns straight away while the dialog stays open; the coroutine finishes on its
    // own later.
    ignoreFailure(showIntroduction(this, l10n(_scope), preferences));
}

} // namespace kalvo
