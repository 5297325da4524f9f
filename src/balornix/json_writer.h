// JSON written straight into an output buffer, one value after another, for
// answers streamed a line at a time: no tree is built, nothing allocated.
// Numbers are written without the locale (std::to_chars), doubles as the
// shortest text that reads back the same (or to the decimals they are exact
// to, decimals()), whole coefficients exactly whatever their size.
//
//   JsonWriter json(out);
//   json.beginObject().field("formula", "H2O").field("mass", 18.015);
//   json.key("atoms").beginObject().field("H", 2).endObject();
//   json.endObject().endLine();
//
// Commas and colons are the writer's business.  Keys are written in the
// order given and as they are: they are the program's own names (and
// element symbols), never text from outside.  Strings are escaped as JSON
// needs, control characters (C0, DEL and C1) as \u escapes so that none
// reaches a terminal; bytes that are not UTF-8 (only an input echoed in an
// error can hold them) become U+FFFD.  A misuse that would write text that
// is no JSON (an end that does not match its begin, a key outside an object
// or a value inside one without its key, a line ended with something still
// open, nesting past kMaxDepth) throws std::logic_error: a fault of the
// program, never to be written out.  The text gathers in a small buffer of the writer's
// own and reaches `out` at endLine(), when the buffer is full, and when the
// writer ends.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace portalix {

// Printable ASCII but the quote and the backslash: in a JSON string as it is.
inline bool IsPlainJsonByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7F && u != '"' && u != '\\';
}

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    ~JsonWriter() { spill(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Objects and arrays nest at most this deep.
    static constexpr int kMaxDepth = 64;

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }
    // Inlined where called: a key is mostly a name known when compiled.
    [[gnu::always_inline]] JsonWriter& key(std::string_view name) {
        if (afterKey_ || depth_ == 0 || !(objects_ & Level(depth_ - 1)))
            Misuse("a key belongs in an object, after a value or at its start");
        // In one stretch of the chunk: a char written through the buffer
        // may alias every member, so each put() would load them anew.
        const bool first = takeFirst();
        if (name.size() > kChunk - 4) {
            if (!first) put(',');
            put('"');
            put(name);
            put(std::string_view("\":", 2));
        } else {
            char* at = room(name.size() + 4);
            if (!first) *at++ = ',';
            *at++ = '"';
            std::memcpy(at, name.data(), name.size());
            at += name.size();
            *at++ = '"';
            *at++ = ':';
            used_ = static_cast<size_t>(at - chunk_);
        }
        afterKey_ = true;
        return *this;
    }

    JsonWriter& value(std::string_view text) {
        beforeValue();
        size_t plain = 0;
        while (plain < text.size() && IsPlainJsonByte(text[plain])) ++plain;
        if (plain < text.size()) return escaped(text, plain);
        if (text.size() > kChunk - 2) {
            put('"');
            put(text);
            put('"');
            return *this;
        }
        char* at = room(text.size() + 2);
        *at++ = '"';
        std::memcpy(at, text.data(), text.size());
        at += text.size();
        *at++ = '"';
        used_ = static_cast<size_t>(at - chunk_);
        return *this;
    }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(double number);  // not finite: null
    // A number exact to `places` decimals, as a mass summed from atomic
    // weights is (249.677, not the sum's 249.67700000000002): rounded to
    // them, trailing zeros dropped, 18.0 for a whole one; not finite: null.
    JsonWriter& decimals(double number, int places);
    // The number that is `units` times 10^-places, exactly, as decimals()
    // writes it: 2.016 from 2016 and 3.
    JsonWriter& scaled(unsigned long long units, int places);
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(long number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(unsigned long long number);
    JsonWriter& value(unsigned number) { return value(static_cast<unsigned long long>(number)); }
    JsonWriter& value(unsigned long number) {
        return value(static_cast<unsigned long long>(number));
    }
    JsonWriter& value(bool truth) { return raw(truth ? "true" : "false"); }
    JsonWriter& null() { return raw("null"); }
    // [] in one step: most answers' lists of notes and warnings are empty.
    JsonWriter& emptyArray() { return raw("[]"); }
    // A whole number from its exact decimal text ("-12", any length): a
    // JSON number with every digit.  Text that is no whole number: a string.
    JsonWriter& integer(std::string_view digits);

    template <typename T>
    JsonWriter& value(const std::optional<T>& v) {
        return v ? value(*v) : null();
    }
    // An array of the values.
    template <typename T>
    JsonWriter& value(const std::vector<T>& values) {
        beginArray();
        for (const T& v : values) value(v);
        return endArray();
    }

    // key(name).value(v)
    template <typename T>
    JsonWriter& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    // The line end after an object at the top; the line goes to `out`.
    void endLine() {
        if (depth_ != 0 || afterKey_) Misuse("a line ends with every object and array closed");
        put('\n');
        spill();
    }

  private:
    static constexpr size_t kChunk = 1024;

    static uint64_t Level(int depth) { return uint64_t{1} << depth; }
    [[noreturn]] static void Misuse(const char* what) {
        throw std::logic_error(std::string("JSON written wrongly: ") + what);
    }

    [[gnu::always_inline]] void beforeValue() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0) return;
        if (objects_ & Level(depth_ - 1)) Misuse("a value in an object needs its key first");
        comma();
    }
    // The comma before a member of the innermost container but its first.
    [[gnu::always_inline]] void comma() {
        if (!takeFirst()) put(',');
    }
    // Whether the innermost container holds nothing yet; it holds one after.
    [[gnu::always_inline]] bool takeFirst() {
        const uint64_t bit = Level(depth_ - 1);
        const bool first = (empty_ & bit) != 0;
        empty_ &= ~bit;
        return first;
    }
    JsonWriter& open(char bracket) {
        if (depth_ == kMaxDepth) Misuse("nested deeper than kMaxDepth");
        beforeValue();
        put(bracket);
        empty_ |= Level(depth_);
        if (bracket == '{')
            objects_ |= Level(depth_);
        else
            objects_ &= ~Level(depth_);
        ++depth_;
        return *this;
    }
    JsonWriter& close(char bracket) {
        if (depth_ == 0 || afterKey_ || ((objects_ & Level(depth_ - 1)) != 0) != (bracket == '}'))
            Misuse("an end that does not match its begin, or a key without its value");
        --depth_;
        put(bracket);
        return *this;
    }
    JsonWriter& raw(std::string_view text) {
        beforeValue();
        put(text);
        return *this;
    }
    [[gnu::always_inline]] void put(char c) {
        if (used_ == kChunk) spill();
        chunk_[used_++] = c;
    }
    [[gnu::always_inline]] void put(std::string_view text) {
        if (text.size() > kChunk - used_) {
            spill();
            if (text.size() > kChunk) {
                out_.append(text);
                return;
            }
        }
        std::memcpy(chunk_ + used_, text.data(), text.size());
        used_ += text.size();
    }
    // Room for `size` more characters in the chunk, where they are written.
    char* room(size_t size) {
        if (kChunk - used_ < size) spill();
        return chunk_ + used_;
    }
    void spill() {
        out_.append(chunk_, used_);
        used_ = 0;
    }
    // The fixed-point text of `size` characters at `text`, `places` of them
    // decimals, made JSON's: trailing zeros dropped, 18.0 for a whole one.
    void putDecimals(char* text, size_t size, int places);
    // The string whose byte `at` is the first that is not plain.
    JsonWriter& escaped(std::string_view text, size_t at);

    std::string& out_;
    // One bit a nesting level: set while the container holds no value yet,
    // and set while it is an object (not an array).
    uint64_t empty_ = 0;
    uint64_t objects_ = 0;
    int depth_ = 0;
    bool afterKey_ = false;
    size_t used_ = 0;
    char chunk_[kChunk];
};

// The shortest text that reads back as the same double, written as the
// common JSON libraries write it: 18.0, 0.0001, 1e-05, 1.5e+20; not finite:
// null.  Into `text`, which holds 32 characters; the length written.
size_t JsonNumberText(char* text, double number);

}  // namespace portalix
