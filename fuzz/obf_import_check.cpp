/*
 * Checks the import promise for the board-file and package targets. The bytes go through
 * ObfService with the shipped assets and language "en". A refusal must leave the store unchanged.
 * A success must add one profile with one board, no phrases, any number of buttons, and either the
 * given number of pages or as many as the board owns. Links and the root page are then checked,
 * and the profile is removed.
 */
#include "obf_import_check.h"

#include "data/repositories/obf_service.h"
#include "fuzz_support.h"

namespace kalvo::fuzz {

void checkObfImport(const char* target, const QByteArray& bytes, const QString& fileName, qint64 pages) {
    ensureApplication();
    FuzzStore& store = FuzzStore::instance();
    // Static, so the shipped bundle is built once per process rather than for every input.
    static const ResourceAssetBundle assets;

    const RowCounts before = store.counts();
    const auto outcome = run(ObfService(store.db(), assets).importObfOrObz(bytes, fileName, QStringLiteral("en")));
    if (!outcome.ok()) {
        note(QStringLiteral("refused: ") + outcome.error);
        store.expectNothingNew(target, before, outcome.error);
        return;
    }
    const QString& id = *outcome.value;
    store.expectOneProfile(target, before, RowCounts{1, 1, pages, -1, 0, 0}, id, /*bounded=*/false);
    // A folder button that leads nowhere would strand the user on its page.
    const qint64 strayLinks = store.scalar(
        "SELECT count(*) FROM board_buttons b JOIN pages p ON b.page_id = p.id JOIN boards d ON p.board_id = d.id "
        "WHERE d.profile_id = ?1 AND b.target_page_id IS NOT NULL AND b.target_page_id NOT IN (SELECT id FROM pages "
        "WHERE board_id = d.id)",
        id);
    if (strayLinks != 0)
        fail(target, QStringLiteral("%1 imported buttons link to no page of the board").arg(strayLinks));
    // The root is compared with the pages of the same board, not with any page in the store.
    if (store.scalar("SELECT count(*) FROM boards d WHERE d.profile_id = ?1 AND d.root_page_id NOT IN (SELECT id "
                     "FROM pages WHERE board_id = d.id)",
                     id) != 0)
        fail(target, QStringLiteral("the imported board's first page is not one of its pages"));
    note(QStringLiteral("imported: %1 pages, %2 buttons")
             .arg(store.scalar("SELECT count(*) FROM pages WHERE board_id IN (SELECT id FROM boards WHERE "
                               "profile_id = ?1)",
                               id))
             .arg(store.scalar("SELECT count(*) FROM board_buttons WHERE page_id IN (SELECT p.id FROM pages p JOIN "
                               "boards d ON p.board_id = d.id WHERE d.profile_id = ?1)",
                               id)));
    // Only reached after a successful import; refused inputs added nothing to remove.
    store.removeProfile(id);
}

} // namespace kalvo::fuzz
