#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kalvo {

enum class ColumnType { Text, Integer, Real, Boolean, DateTime };

struct ColumnDef {
    QString name{};
    ColumnType type{};
    bool nullable = false;
    QString defaultSql{};  // empty: no default
    bool required = false; // no default and not assigned by SQLite: an insert must give it
    QString references{};  // e.g. "profiles (id)"
    bool autoIncrement = false;

    // The full definition as used by CREATE TABLE and ALTER TABLE ... ADD COLUMN.
    QString definitionSql() const;
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    QString primaryKeySql = QStringLiteral("\"id\""); // PRIMARY KEY (...) after the columns; empty: none

    int indexOf(const QString& column) const; // -1 when unknown
    const ColumnDef& column(const QString& name) const;
    QString createSql() const;
    QString selectListSql() const; // every column in record order, quoted
};

namespace schema {

inline constexpr int version = 6;

const TableDef& profiles();
const TableDef& boards();
const TableDef& pages();
const TableDef& boardButtons();
const TableDef& phrases();
const TableDef& usageLogs();
// Options of a profile beyond its columns, one row per (profile, key); the empty profile id holds the
// application's own.
const TableDef& profileOptions();
// In creation order.
const std::vector<const TableDef*>& allTables();

} // namespace schema
} // namespace kalvo
