/*
 * Checks JSON bytes against a value count and a nesting depth with a SAX pass that builds no tree,
 * and only then parses them. parseWithinLimits therefore reads the bytes twice, so that an
 * oversized document is rejected before any tree is allocated. Both syntax errors and limit
 * breaches come back as one message.
 */
#include "data/repositories/json_limits.h"

#include <stdexcept>

namespace kalvo {

using Json = nlohmann::ordered_json;

namespace {

// Counts values and nesting without building anything. (A parser callback could do the same in one pass but is
// ten times slower.)
class LimitCheck : public nlohmann::json_sax<Json> {
public:
    explicit LimitCheck(const JsonLimits& limits)
        : _limits(limits) {}

    bool null() override { return _value(); }
    bool boolean(bool) override { return _value(); }
    bool number_integer(number_integer_t) override { return _value(); }
    bool number_unsigned(number_unsigned_t) override { return _value(); }
    bool number_float(number_float_t, const string_t&) override { return _value(); }
    bool string(string_t&) override { return _value(); }
    bool binary(binary_t&) override { return _value(); }
    // Keys are not counted; only the value that follows each key is.
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return _open(); }
    bool end_object() override { return _close(); }
    bool start_array(std::size_t) override { return _open(); }
    bool end_array() override { return _close(); }
    // Returning false stops sax_parse, which then returns false, so syntax errors reach the caller
    // through error() just as limit breaches do.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        _error = QStringLiteral("Not valid JSON: ") + QString::fromUtf8(e.what());
        return false;
    }

    const QString& error() const { return _error; }

private:
    bool _value() {
        // Pre-increment: with maxValues 3, [1,2] passes (the array plus two numbers), but [1,2,3]
        // fails on its third number.
        if (++_values <= _limits.maxValues)
            return true;
        _error = QStringLiteral("The document has more than %1 values").arg(_limits.maxValues);
        return false;
    }
    bool _open() {
        // An object or array is one level and also one value. With maxDepth 2, [[1]] passes, but
        // [[[1]]] fails at the third bracket.
        if (++_depth <= _limits.maxDepth)
            return _value();
        _error = QStringLiteral("The document nests deeper than %1 levels").arg(_limits.maxDepth);
        return false;
    }
    bool _close() {
        --_depth;
        return true;
    }

    JsonLimits _limits;
    std::size_t _values = 0;
    int _depth = 0;
    QString _error;
};

} // namespace

std::optional<QString> jsonLimitViolation(const QByteArray& bytes, const JsonLimits& limits) {
    LimitCheck check(limits);
    if (Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &check))
        return std::nullopt;
    return check.error();
}

Json parseWithinLimits(const QByteArray& bytes, const JsonLimits& limits) {
    if (const auto why = jsonLimitViolation(bytes, limits))
        throw std::runtime_error(why->toStdString());
    return Json::parse(bytes.constBegin(), bytes.constEnd());
}

} // namespace kalvo
