// balornix's JSON writer, read back by an independent JSON library: the
// text is valid JSON, every number reads back as the very double written,
// whole coefficients keep every digit, strings survive escaping.
#include "balornix/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace portalix {
namespace {

// The digits of a number's text without its sign, exponent, point and the
// zeros before and after them: "0.00120" and "1.2e-03" both "12".
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits.push_back(c);
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

std::string Written(double number) {
    std::string out;
    JsonWriter(out).value(number);
    return out;
}

TEST(JsonWriter, ObjectsArraysAndCommas) {
    std::string out;
    {
        JsonWriter json(out);
        json.beginObject().field("a", 1).key("b").beginArray();
        json.value("x").beginObject().endObject().beginArray().endArray().null().value(true);
        json.endArray().key("c").beginObject().field("d", false).endObject();
        json.field("e", std::vector<std::string>{"p", "q"}).field("f", std::optional<double>());
        json.endObject().endLine();
    }
    EXPECT_EQ(out,
              "{\"a\":1,\"b\":[\"x\",{},[],null,true],\"c\":{\"d\":false},\"e\":[\"p\",\"q\"],"
              "\"f\":null}\n");
    // Long enough to pass through the writer's own buffer several times.
    std::string many;
    {
        JsonWriter json(many);
        json.beginArray();
        for (int i = 0; i < 5000; ++i) json.value(std::to_string(i));
        json.endArray().endLine();
    }
    const auto read = nlohmann::json::parse(many);
    ASSERT_EQ(read.size(), 5000u);
    EXPECT_EQ(read[4999], "4999");
}

TEST(JsonWriter, StringsAreEscapedAndKeptWhole) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"H2O", "\"H2O\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {"\x1b]2;X\x07", "\"\\u001b]2;X\\u0007\""},
        {"SO\u2084\u00b2\u207b", "\"SO\u2084\u00b2\u207b\""},  // UTF-8 as it is
        {"a\xff"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},                                       // not UTF-8
        {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // overlong
        {"\xe2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // cut short
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        // DEL and the C1 controls (CSI is U+009B) are commands to terminals.
        {"a\x7f"
         "b",
         "\"a\\u007fb\""},
        {"\xc2\x80\xc2\x9b"
         "2J\xc2\x9f",
         "\"\\u0080\\u009b2J\\u009f\""},
        {"\xc2\xa0\xc2\xb2", "\"\xc2\xa0\xc2\xb2\""},  // just past them: as it is
    };
    for (const Case& k : cases) {
        std::string out;
        JsonWriter(out).value(k.text);
        EXPECT_EQ(out, k.written) << k.text;
        EXPECT_TRUE(nlohmann::json::accept(out)) << out;
    }
}

TEST(JsonWriter, NumbersReadBackAsTheSameDouble) {
    // As the common JSON libraries lay them out.
    const std::pair<double, const char*> laid[] = {
        {18.015, "18.015"},
        {18.0, "18.0"},
        {-2.5, "-2.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {123456789012345.0, "123456789012345.0"},
        {1e16, "1e+16"},
        {1.5e300, "1.5e+300"},
        {249.67700000000002, "249.67700000000002"},
        {11.19067443796836, "11.19067443796836"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& [number, text] : laid) EXPECT_EQ(Written(number), text) << number;

    // Every kind of double: read back by another library, the same bits.
    std::mt19937_64 random(16);
    std::uniform_int_distribution<int> exponent(-30, 30), decimals(0, 8);
    for (int i = 0; i < 200000; ++i) {
        double number;
        switch (i % 3) {
            case 0: {  // any bits at all
                const uint64_t bits = random();
                std::memcpy(&number, &bits, sizeof number);
                if (!std::isfinite(number)) continue;
                break;
            }
            case 1:  // a mass-like number of a few decimals
                number =
                    static_cast<double>(random() % 100000000) / std::pow(10.0, decimals(random));
                break;
            default:  // a ratio, as percentages are
                number = static_cast<double>(random() % 1000000 + 1) /
                         static_cast<double>(random() % 1000000 + 1) *
                         std::pow(10.0, exponent(random));
        }
        const std::string text = Written(number);
        const double read = nlohmann::json::parse(text).get<double>();
        ASSERT_EQ(std::memcmp(&read, &number, sizeof number), 0) << text;
        // No text of fewer digits reads back the same: as short as the
        // shortest that std::to_chars finds.
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, number,
                                       std::chars_format::scientific)
                             .ptr;
        EXPECT_EQ(SignificantDigits(text), SignificantDigits(std::string(shortest, end))) << text;
        if (HasFailure()) return;
    }
}

// printf's text of `number` to `places`, laid out as JSON: trailing zeros
// dropped, one kept after the point.
std::string PrintedDecimals(const char* printed) {
    std::string text = printed;
    if (text.find('.') == std::string::npos) return text + ".0";
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.push_back('0');
    return text;
}

TEST(JsonWriter, ExactDecimalsAsTheirUnitsSayAndRoundedAsPrintfRounds) {
    const struct {
        unsigned long long units;
        int places;
        const char* text;
    } scaled[] = {
        {2016, 3, "2.016"},
        {10080, 3, "10.08"},
        {98, 0, "98.0"},
        {0, 3, "0.0"},
        {5, 3, "0.005"},
        {249677, 3, "249.677"},
        {12011000000, 3, "12011000.0"},
        {18446744073709551615ULL, 6, "18446744073709.551615"},
    };
    for (const auto& c : scaled) {
        std::string out;
        JsonWriter(out).scaled(c.units, c.places);
        EXPECT_EQ(out, c.text) << c.units;
    }
    // Rounded to the places, as printf rounds the double's exact value:
    // a carry into the whole part, a half below its decimal, none finite.
    const std::pair<double, const char*> rounded[] = {
        {25.45128305771056, "25.45128306"},
        {9.999999996, "10.0"},
        {100.0, "100.0"},
        {2.675, "2.67"},
        {-18.015, "-18.015"},
        {std::nan(""), "null"},
    };
    for (const auto& [number, text] : rounded) {
        std::string out;
        JsonWriter(out).decimals(number, text == std::string("2.67") ? 2 : 8);
        EXPECT_EQ(out, text) << number;
    }
    std::mt19937_64 random(29);
    for (int i = 0; i < 100000; ++i) {
        const int places = static_cast<int>(random() % 9);
        const unsigned long long units = random() >> (random() % 64);
        const double number = static_cast<double>(random() % 100000000000) / 1e9;
        std::string exact, near;
        JsonWriter(exact).scaled(units, places);
        JsonWriter(near).decimals(number, places);
        char digits[32], printed[64];
        std::snprintf(digits, sizeof digits, "%0*llu", places + 1, units);
        std::string expected(digits);
        if (places > 0) expected.insert(expected.size() - places, ".");
        ASSERT_EQ(exact, PrintedDecimals(expected.c_str())) << units << " " << places;
        std::snprintf(printed, sizeof printed, "%.*f", places, number);
        ASSERT_EQ(near, PrintedDecimals(printed)) << number << " " << places;
    }
}

TEST(JsonWriter, WholeCoefficientsKeepEveryDigit) {
    const char* const digits[] = {"1", "122", "-3", "9223372036854775808",
                                  "340282366920938463463374607431768211456"};
    for (const char* d : digits) {
        std::string out;
        JsonWriter(out).integer(d);
        EXPECT_EQ(out, d);
        // Read as a number by a reader that keeps big numbers as their text.
        EXPECT_TRUE(nlohmann::json::parse(out).is_number()) << out;
    }
    // Text that is no whole number stays a string.
    for (const char* text : {"1.5", "", "007", "-", "12a"}) {
        std::string out;
        JsonWriter(out).integer(text);
        EXPECT_EQ(out, "\"" + std::string(text) + "\"");
    }
}

// Each misuse would write text that is no JSON (or a line cut in two): the
// writer refuses it instead of writing it.
TEST(JsonWriter, RefusesEndsThatDoNotMatchAndKeysOutOfPlace) {
    using Use = void (*)(JsonWriter&);
    const std::pair<const char*, Use> misuses[] = {
        {"object ended as an array", [](JsonWriter& j) { j.beginObject().endArray(); }},
        {"array ended as an object", [](JsonWriter& j) { j.beginArray().endObject(); }},
        {"end with nothing open", [](JsonWriter& j) { j.beginArray().endArray().endArray(); }},
        {"end right after a key", [](JsonWriter& j) { j.beginObject().key("a").endObject(); }},
        {"key in an array", [](JsonWriter& j) { j.beginArray().key("a"); }},
        {"key at the top", [](JsonWriter& j) { j.key("a"); }},
        {"key after a key", [](JsonWriter& j) { j.beginObject().key("a").key("b"); }},
        {"value without its key", [](JsonWriter& j) { j.beginObject().field("a", 1).value(2); }},
        {"line ended inside", [](JsonWriter& j) { j.beginObject().field("a", 1).endLine(); }},
    };
    for (const auto& [what, use] : misuses) {
        std::string out;
        JsonWriter json(out);
        EXPECT_THROW(use(json), std::logic_error) << what;
    }
    // Nesting: kMaxDepth levels are written and read back, one more is refused.
    std::string deep;
    {
        JsonWriter json(deep);
        for (int i = 0; i < JsonWriter::kMaxDepth; ++i) json.beginArray();
        EXPECT_THROW(json.beginArray(), std::logic_error);
        EXPECT_THROW(json.beginObject(), std::logic_error);
        for (int i = 0; i < JsonWriter::kMaxDepth; ++i) json.endArray();
        json.endLine();
    }
    EXPECT_EQ(nlohmann::json::parse(deep).dump(), std::string(64, '[') + std::string(64, ']'));
}

TEST(JsonWriter, UnsignedValuesKeepEveryDigit) {
    const unsigned long long largest = std::numeric_limits<unsigned long long>::max();
    const size_t size = std::numeric_limits<size_t>::max();
    std::string out;
    {
        JsonWriter json(out);
        json.beginArray().value(largest).value(size).value(4294967295u);
        json.value(std::numeric_limits<long long>::min()).endArray().endLine();
    }
    EXPECT_EQ(out, "[18446744073709551615,18446744073709551615,4294967295,-9223372036854775808]\n");
    const auto read = nlohmann::json::parse(out);
    EXPECT_EQ(read[0].get<unsigned long long>(), largest);
}

}  // namespace
}  // namespace portalix
