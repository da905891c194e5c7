#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

namespace kalvo {

// Decoding of JSON that comes from outside (files the user hands over, the shipped vocabulary files). The parser
// itself does not recurse, but printing and comparing values do (nlohmann's dump() and operator==), so a deeply
// nested file would overflow the stack later on; and a small file of many tiny values builds a tree many times its
// size. Both are refused by a first pass that builds nothing.
struct JsonLimits {
    int maxDepth = 32;               // real files nest six levels at most
    std::size_t maxValues = 1600000; // about 16 values per record for 100,000 records
};

// Why bytes cannot be decoded within limits ("Not valid JSON: ...", "The document nests deeper than 32 levels",
// "The document has more than N values"), or nothing when they can.
std::optional<QString> jsonLimitViolation(const QByteArray& bytes, const JsonLimits& limits = {});

// The decoded value; throws std::runtime_error with the reason above when bytes cannot be decoded within limits.
nlohmann::ordered_json parseWithinLimits(const QByteArray& bytes, const JsonLimits& limits = {});

} // namespace kalvo
