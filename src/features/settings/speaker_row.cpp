/*
 * Builds the row that picks the active profile's speaker option from a drop-down and keeps it in
 * step with the store. The constructor fills three fixed entries whose item data are the stored
 * option values, then refreshes once and again on every change of the active profile. A refresh
 * reads whether the profile's language has speaker forms and what option is stored, and drops its
 * result if a newer refresh started meanwhile. A pick disables the list, writes through the active
 * profile notifier, then re-enables it and refreshes, so the list shows what was actually stored.
 */
#include "features/settings/speaker_row.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/starter_format.h"
#include "data/repositories/vocab_seeder.h"
#include "features/settings/settings_controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace kalvo {

namespace {

constexpr int kInset = 8;

} // namespace

SpeakerRow::SpeakerRow(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _title(new QLabel(this))
    , _choices(new DropDown(this)) {
    setObjectName(QStringLiteral("SpeakerRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, 8, kInset, 8);
    row->setSpacing(16);
    _title->setWordWrap(true);
    // AdjustToContents lets the box widen to its longest translated entry.
    _choices->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The stored values, in the order shown.
    for (const QString& value :
         {QString(), speakerOptionValue(Speaker::feminine), speakerOptionValue(Speaker::masculine)})
        _choices->addItem(QString(), value);
    row->addWidget(_title, 1);
    row->addWidget(_choices);
    // Hidden until a refresh finds speaker forms for the profile's language.
    hide();
    _retranslate();

    // activated is emitted only for user choices, not for the setCurrentIndex calls made by
    // _refresh, so a refresh never writes back.
    connect(_choices, &QComboBox::activated, this,
            [this](int index) { ignoreFailure(_choose(_choices->itemData(index).toString())); });
    connect(&activeProfileProvider(scope), &Cell::changed, this, [this] { ignoreFailure(_refresh()); });
    ignoreFailure(_refresh());
}

void SpeakerRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void SpeakerRow::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _title->setText(texts.settingsSpeaker());
    _choices->setAccessibleName(texts.settingsSpeaker());
    _choices->setItemText(0, texts.speakerNotSet());
    _choices->setItemText(1, texts.speakerFeminine());
    _choices->setItemText(2, texts.speakerMasculine());
}

QCoro::Task<void> SpeakerRow::_refresh() {
    QPointer<SpeakerRow> self(this);
    const Profile* current = activeProfileProvider(_scope).valueOrNull();
    // No active profile: there is nothing to show.
    if (!current) {
        hide();
        co_return;
    }
    // Copied before the first await, because the cell's value may be replaced while the coroutine
    // is suspended.
    const Profile profile = *current;
    // Each refresh takes a new number. After every await the result is dropped if the widget is
    // gone or a later refresh has started. For example, refresh 3 finishing after refresh 4 began
    // leaves refresh 4's values in place.
    const quint64 generation = ++_generation;
    std::shared_ptr<LabelLanguages> languages = labelLanguagesProvider(_scope);
    const bool offered = co_await languages->hasSpeakerForms(profile.languageCode);
    if (!self || generation != _generation)
        co_return;
    const std::map<QString, QString> options = co_await profileStoreProvider(_scope).options(profile.id);
    if (!self || generation != _generation)
        co_return;
    const auto stored = options.find(QString::fromLatin1(kSpeakerOption));
    // A missing option counts as unset.
    const Speaker speaker = stored == options.end() ? Speaker::unset : speakerFromOption(stored->second);
    // findData returns -1 when no item carries the value, which clears the selection.
    _choices->setCurrentIndex(int(_choices->findData(speakerOptionValue(speaker))));
    setVisible(offered);
}

QCoro::Task<void> SpeakerRow::_choose(QString speaker) {
    QPointer<SpeakerRow> self(this);
    _choices->setEnabled(false); // one relabelling at a time
    try {
        co_await activeProfileNotifier(_scope).updateSpeaker(speaker);
    } catch (...) {
        // nothing stored: the row shows the stored choice again below
    }
    // The widget may have been destroyed while the write ran, so no member may be touched then.
    if (!self)
        co_return;
    _choices->setEnabled(true);
    co_await _refresh();
}

} // namespace kalvo
