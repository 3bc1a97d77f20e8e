/*
 * Checks the JSON wrapper: what parses, how a value of one kind reads as another, and who is
 * affected by a change. Failed parses and missing members both give a null value, so lookups can
 * be chained without testing each step.
 */
#include "Util/Json.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Json, OnlyAWholeValueParses) {
    // The brackets balance, so only their depth can make this text fail.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", R"({"code":1,"data":{"a":)", "502 Bad Gateway", "{} {}", "[1,]", tooDeep}) {
        EXPECT_FALSE(JsonValue::tryParse(text)) << text.substr(0, 30);
        EXPECT_TRUE(JsonValue::parse(text).isNull()) << text.substr(0, 30);
    }
    // parse gives null both for this text and for a broken one; tryParse tells the two apart.
    EXPECT_TRUE(JsonValue::tryParse("null"));
    EXPECT_EQ(JsonValue::parse("/* note */ {\"a\": 1}\n")["a"].asInt(), 1);
}

TEST(Json, EveryKindReadsAsEveryOther) {
    // 4294967301 is 2^32 + 5: too large for asInt, which gives 0, while asTime keeps the low 32
    // bits, 5. Only asLenientInt reads the 7 from " 7a", yet it gives 0 for true.
    const struct {
        const char* json;
        int integer;
        int time;
        int lenient;
        bool flag;
        const char* text;
    } cases[] = {
        {"null", 0, 0, 0, false, ""},
        {"true", 1, 1, 0, true, "true"},
        {"-7", -7, -7, -7, true, "-7"},
        {"-2.5", -2, -2, -2, true, "-2.5"},
        {"4294967301", 0, 5, 0, true, "4294967301"},
        {"18446744073709551615", 0, 0, 0, true, "18446744073709551615"},
        {R"(" 7a")", 0, 0, 7, false, " 7a"},
        {R"("x7")", 0, 0, 0, false, "x7"},
        {"[1]", 0, 0, 0, false, ""},
        {R"({"a":1})", 0, 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const JsonValue value = JsonValue::parse(expected.json);
        EXPECT_EQ(value.asInt(), expected.integer);
        EXPECT_EQ(value.asTime(), expected.time);
        EXPECT_EQ(value.asLenientInt(), expected.lenient);
        EXPECT_EQ(value.asBool(), expected.flag);
        EXPECT_EQ(value.asString(), expected.text);
        EXPECT_TRUE(value["missing"][3]["deeper"].isNull());
        EXPECT_TRUE(value[-1].isNull());
    }
    EXPECT_EQ(JsonValue::parse("1e300").asInt64(), 0);
}

TEST(Json, OnlyArraysHaveElementsAndTheyOutliveTheirParent) {
    // The parsed parent is a temporary that is gone after this line, so the list must keep its own
    // data alive.
    const JsonValue list = JsonValue::parse(R"({"list":[4,"x",6.9]})")["list"];
    EXPECT_THAT(list.asInts(), ElementsAre(4, 0, 6));
    EXPECT_THAT(JsonValue::parse(R"({"0":4})").asInts(), ElementsAre());
    EXPECT_THAT(JsonValue("[1,2]").parseText().asInts(), ElementsAre(1, 2));
}

TEST(Json, ChangingAValueLeavesItsCopiesAndMembersAlone) {
    JsonValue document = JsonValue::parse(R"({"ids":[1],"gone":null})");
    const JsonValue copy = document;
    JsonValue ids = document["ids"];

    ids.append(2);
    // ids already holds [1,2], but the document's own list is still [1], and that is what "self"
    // receives.
    document.set("name", "勇者").set("self", document["ids"]).remove("gone");

    EXPECT_EQ(ids.toString(), "[1,2]");
    EXPECT_EQ(document.toString(), R"({"ids":[1],"name":"勇者","self":[1]})");
    // Keys come back sorted, not in the order of the text.
    EXPECT_THAT(copy.keys(), ElementsAre("gone", "ids"));
    EXPECT_EQ(JsonValue::parse(document.toStyledString()), document);
}
