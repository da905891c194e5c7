/*
 * Turns each companion into the (column, value) list that the session writes, and turns a full
 * record back into a companion. columns() adds only the fields that are present, in the order of
 * its put calls. That order becomes the order of columns and of bound values in the generated
 * INSERT or UPDATE. fromRecord fills every field, so its companion writes every column of the row.
 */
#include "data/db/companions.h"

namespace kalvo {

using detail::put;

// Column names here must match the table definition, because DbSession rejects a name the table
// does not have when it builds the statement.
ColumnValues ProfilesCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "name", name);
    put(c, "language_code", languageCode);
    put(c, "grid_rows", gridRows);
    put(c, "grid_cols", gridCols);
    put(c, "speak_each_word", speakEachWord);
    put(c, "show_labels", showLabels);
    put(c, "speech_rate", speechRate);
    put(c, "pitch", pitch);
    put(c, "voice_name", voiceName);
    put(c, "scanning_enabled", scanningEnabled);
    put(c, "scan_interval_ms", scanIntervalMs);
    put(c, "auditory_cues", auditoryCues);
    put(c, "accept_delay_ms", acceptDelayMs);
    put(c, "incognito", incognito);
    put(c, "created_at", createdAt);
    return c;
}

// Brace initialisation follows the member order of ProfilesCompanion, so each record field must
// sit in the slot of its own member. A swapped pair of fields of the same type would still compile
// and write to the wrong column.
ProfilesCompanion ProfilesCompanion::fromRecord(const Profile& r) {
    return {r.id,         r.name,           r.languageCode,    r.gridRows,     r.gridCols,      r.speakEachWord,
            r.showLabels, r.speechRate,     r.pitch,           r.voiceName,    r.scanningEnabled, r.scanIntervalMs,
            r.auditoryCues, r.acceptDelayMs, r.incognito,      r.createdAt};
}

ColumnValues BoardsCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "profile_id", profileId);
    put(c, "name", name);
    put(c, "root_page_id", rootPageId);
    put(c, "created_at", createdAt);
    return c;
}

BoardsCompanion BoardsCompanion::fromRecord(const Board& r) {
    return {r.id, r.profileId, r.name, r.rootPageId, r.createdAt};
}

ColumnValues PagesCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "board_id", boardId);
    put(c, "name", name);
    return c;
}

PagesCompanion PagesCompanion::fromRecord(const Page& r) { return {r.id, r.boardId, r.name}; }

ColumnValues BoardButtonsCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "page_id", pageId);
    put(c, "row", row);
    put(c, "col", col);
    put(c, "label", label);
    put(c, "speak_text", speakText);
    put(c, "symbol_path", symbolPath);
    put(c, "color_key", colorKey);
    put(c, "kind", kind);
    put(c, "target_page_id", targetPageId);
    put(c, "hidden", hidden);
    put(c, "min_level", minLevel);
    put(c, "edited_fields", editedFields);
    put(c, "background_color", backgroundColor);
    put(c, "border_color", borderColor);
    put(c, "sound_path", soundPath);
    return c;
}

// Every field becomes present, including targetPageId even when the record's optional is empty.
// That column therefore takes part in the statement rather than being skipped.
BoardButtonsCompanion BoardButtonsCompanion::fromRecord(const BoardButton& r) {
    return {r.id,        r.pageId, r.row,  r.col,          r.label,  r.speakText,
            r.symbolPath, r.colorKey, r.kind, r.targetPageId, r.hidden, r.minLevel, r.editedFields,
            r.backgroundColor, r.borderColor, r.soundPath};
}

ColumnValues PhrasesCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "profile_id", profileId);
    put(c, "text_content", textContent);
    put(c, "sort_order", sortOrder);
    put(c, "category", category);
    return c;
}

PhrasesCompanion PhrasesCompanion::fromRecord(const Phrase& r) {
    return {r.id, r.profileId, r.textContent, r.sortOrder, r.category};
}

ColumnValues UsageLogsCompanion::columns() const {
    ColumnValues c;
    put(c, "id", id);
    put(c, "profile_id", profileId);
    put(c, "word", word);
    put(c, "at", at);
    return c;
}

// ProfileOptionsCompanion has no id field, so its rows carry only profile_id, key and value.
ColumnValues ProfileOptionsCompanion::columns() const {
    ColumnValues c;
    put(c, "profile_id", profileId);
    put(c, "key", key);
    put(c, "value", value);
    return c;
}

UsageLogsCompanion UsageLogsCompanion::fromRecord(const UsageLog& r) { return {r.id, r.profileId, r.word, r.at}; }

} // namespace kalvo
