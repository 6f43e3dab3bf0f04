// The parameter scanner: which ":NAME" texts are parameters and how they are numbered.
#include "db/ParameterScanner.h"

#include <gtest/gtest.h>

namespace {

// Feeds SQL texts to db::scanParameters and compares both the rewritten text and the list of
// names. A parameter becomes $n, where n is the place of its upper-cased name in the list, and a
// repeated name keeps its first number. One parameterised test runs the whole table, so a new rule
// needs just another ScanCase.
struct ScanCase
{
    const char *sql;
    const char *expected;
    QStringList names;
};

// Holds no state; TEST_P needs a class of its own derived from TestWithParam to reach GetParam().
class ParameterScanner : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ParameterScanner, NumbersParametersAndLeavesTheRestAlone)
{
    const ScanCase &c = GetParam();
    const db::ScannedStatement s = db::scanParameters(QString::fromUtf8(c.sql));
    EXPECT_EQ(s.text.toStdString(), std::string(c.expected));
    // The order counts as well as the content: names[0] belongs to $1, so {"B", "A"} would fail
    // the first case.
    EXPECT_EQ(s.names, c.names);
}

// Some cases hide a finer rule. The backslash in E'it\'s :x' keeps the literal open, the nested
// comment ends at its second closing mark, and a name runs on through "_", "$" and "#". In
// ":peso::numeric" the first colon starts a parameter while the double one is a cast.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterScanner,
    ::testing::Values(
        ScanCase{"select * from t where a = :A and b = :b",
                 "select * from t where a = $1 and b = $2",
                 {"A", "B"}},
        // one value for every occurrence, whatever the case
        ScanCase{"where x = :Empresa or y = :EMPRESA or z = :empresa",
                 "where x = $1 or y = $1 or z = $1",
                 {"EMPRESA"}},
        ScanCase{"select :1 from dual where k = :2 and j = :1",
                 "select $1 from dual where k = $2 and j = $1",
                 {"1", "2"}},
        // literals, quoted identifiers and comments hide colons
        ScanCase{"select 'a :x '' :y', \"col:z\" from t where c = :c",
                 "select 'a :x '' :y', \"col:z\" from t where c = $1",
                 {"C"}},
        ScanCase{"select E'it\\'s :x' , :v", "select E'it\\'s :x' , $1", {"V"}},
        ScanCase{"select 1 -- :gone\n , :kept", "select 1 -- :gone\n , $1", {"KEPT"}},
        ScanCase{"select /* :a /* :nested */ :still */ :b",
                 "select /* :a /* :nested */ :still */ $1",
                 {"B"}},
        ScanCase{"do $$ begin v := :x; end $$; select :y",
                 "do $$ begin v := :x; end $$; select $1",
                 {"Y"}},
        ScanCase{"select $body$ :x $body$ , :y", "select $body$ :x $body$ , $1", {"Y"}},
        // casts and assignments pass through
        ScanCase{
            "select :peso::numeric(12,3), a::text", "select $1::numeric(12,3), a::text", {"PESO"}},
        ScanCase{"begin v_x := :valor; end;", "begin v_x := $1; end;", {"VALOR"}},
        ScanCase{"/* Clausula WHERE */ and to_char(d, 'HH24:MI') = :hora",
                 "/* Clausula WHERE */ and to_char(d, 'HH24:MI') = $1",
                 {"HORA"}},
        // a lone minus, slash or dollar is plain text
        ScanCase{"select a-b, c/d, e$f from t where k = :k",
                 "select a-b, c/d, e$f from t where k = $1",
                 {"K"}},
        ScanCase{"select 1", "select 1", {}},
        ScanCase{"select ':' || :a_b$c#d", "select ':' || $1", {"A_B$C#D"}}));

} // namespace
