/*
 * Turns the data set's JSON text into a DataSet, or throws a ContentError naming the place at
 * fault. LoadDataSet reads the file and passes its bytes to ParseDataSet, which tries the one-pass
 * scan and falls back on the JSON tree. On the tree path ReadSchema walks one array, Where checks
 * an element's key and builds the message head, and a FieldReader fetches the fields. The first
 * fault ends the load, so no partly filled set is returned.
 */
#include "core/data/DataSetLoader.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "core/data/ContentError.hpp"
#include "core/data/DataSetScan.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/platform/FileIO.hpp"

namespace delve {
namespace {

using nlohmann::json;

// A JSON value as a message shows it: its text, cut to a sane length.
std::string ShownJson(const json& v) {
    // The `replace` handler makes dump substitute bytes that are not valid UTF-8 instead of
    // throwing, so building a message does not raise another error.
    return ShownText(v.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Numbers are read as 64 bits first so that the range can be tested before narrowing: 3000000000
// is a whole number but too large for a 32-bit int. A value written as 3.0 is refused, as the
// parser stores it as floating point.
bool FitsInt(const json& v) {
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Reads the fields of one record and says exactly which one is wrong when one is.
class FieldReader {
  public:
    // Only a reference to the object is kept, so the JSON tree must outlive the reader; the
    // message head is the reader's own string.
    FieldReader(const json& object, std::string where)
        : object_(object), where_(std::move(where)) {}

    int Int(const char* field) const {
        const json& v = Get(field);
        if (!FitsInt(v)) Fail(field, "must be a whole number, found " + ShownJson(v));
        return static_cast<int>(v.get<std::int64_t>());
    }

    // Whole numbers are accepted as well, so 1 and 1.0 both read as 1.0f.
    float Float(const char* field) const {
        const json& v = Get(field);
        if (!v.is_number()) Fail(field, "must be a number, found " + ShownJson(v));
        return static_cast<float>(v.get<double>());
    }

    std::string Str(const char* field) const {
        const json& v = Get(field);
        if (!v.is_string()) Fail(field, "must be text, found " + ShownJson(v));
        return v.get<std::string>();
    }

    // The length is not checked here: an empty list passes, and a list with too few languages is
    // no fault at this stage.
    std::vector<std::string> StrList(const char* field) const {
        const json& v = Get(field);
        if (!v.is_array()) Fail(field, "must be a list of texts, found " + ShownJson(v));
        std::vector<std::string> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_string())
                Fail(field,
                     "entry " + std::to_string(i) + " must be text, found " + ShownJson(v[i]));
            out.push_back(v[i].get<std::string>());
        }
        return out;
    }

    // The list must hold exactly N entries. Sized has settled that before the loop, so `v[i]`
    // stays in range.
    template <std::size_t N>
    std::array<int, N> IntArray(const char* field) const {
        const json& v = Sized(field, N, "whole numbers");
        std::array<int, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!FitsInt(v[i]))
                Fail(field, "entry " + std::to_string(i) + " must be a whole number, found " +
                                ShownJson(v[i]));
            out[i] = static_cast<int>(v[i].get<std::int64_t>());
        }
        return out;
    }

    template <std::size_t N>
    std::array<float, N> FloatArray(const char* field) const {
        const json& v = Sized(field, N, "numbers");
        std::array<float, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!v[i].is_number())
                Fail(field,
                     "entry " + std::to_string(i) + " must be a number, found " + ShownJson(v[i]));
            out[i] = static_cast<float>(v[i].get<double>());
        }
        return out;
    }

  private:
    // Returns a reference into the tree rather than a copy. A field that is present but null gets
    // past this point and is refused by the type test of the caller.
    const json& Get(const char* field) const {
        auto it = object_.find(field);
        if (it == object_.end()) Fail(field, "missing");
        return *it;
    }

    const json& Sized(const char* field, std::size_t n, const char* what) const {
        const json& v = Get(field);
        if (!v.is_array() || v.size() != n)
            Fail(field,
                 "must be a list of " + std::to_string(n) + " " + what + ", found " + ShownJson(v));
        return v;
    }

    // Always throws, which is why the callers go on to use the value after a failed test without
    // an else or a return.
    [[noreturn]] void Fail(const char* field, const std::string& problem) const {
        throw ContentError(where_ + ": field \"" + field + "\": " + problem);
    }

    const json& object_;
    std::string where_;
};

// "dataset.json: ItemDB record "item12"", or the element number when the key is unusable.
std::string Where(const std::string& file, const char* schema, std::size_t i, const json& e) {
    std::string head = file + ": " + schema;
    if (!e.is_object())
        throw ContentError(head + " element " + std::to_string(i) + ": must be an object");
    // Once this test has passed, the element surely has a non-empty text key, and ReadSchema
    // relies on that when it reads the key again.
    auto key = e.find("key");
    if (key == e.end() || !key->is_string() || key->get<std::string>().empty())
        throw ContentError(head + " element " + std::to_string(i) +
                           ": field \"key\": missing or not a non-empty text");
    return head + " record " + Quoted(key->get<std::string>());
}

// Fields are read one by one and the first bad one throws, so a record with several faults shows
// them one load at a time. Fields under other names are ignored.
ItemDBData ReadItem(const FieldReader& r, std::string key) {
    ItemDBData d;
    d.key = std::move(key);
    d.index = r.Int("index");
    d.rare = r.Int("rare");
    d.lv = r.Int("lv");
    d.num = r.Int("num");
    d.price = r.Int("price");
    d.hp = r.Int("hp");
    d.exp = r.Int("exp");
    d.food = r.Int("food");
    d.lvuplmt = r.Int("lvuplmt");
    d.evoto = r.Int("evoto");
    d.atkl = r.Int("atkl");
    d.atkh = r.Int("atkh");
    d.defl = r.Int("defl");
    d.defh = r.Int("defh");
    d.menu = r.Int("menu");
    d.countable = r.Int("countable");
    d.eqflg = r.Int("eqflg");
    d.scflg = r.Int("scflg");
    d.actv = r.Int("actv");
    d.atkf = r.Float("atkf");
    d.tag = r.Str("tag");
    d.cat = r.Str("cat");
    d.sort = r.Str("sort");
    d.img = r.Str("img");
    d.fx1 = r.Str("fx1");
    d.fx2 = r.Str("fx2");
    d.type = r.Str("type");
    d.name = r.StrList("name");
    d.des = r.StrList("des");
    return d;
}

EnemyDBData ReadEnemy(const FieldReader& r, std::string key) {
    EnemyDBData d;
    d.key = std::move(key);
    d.index = r.Int("index");
    d.tag = r.Str("tag");
    d.image = r.Str("image");
    // The template arguments fix the lengths: eight whole numbers in `stats` and two numbers in
    // `rate`, no more and no fewer.
    d.stats = r.IntArray<8>("stats");
    d.rate = r.FloatArray<2>("rate");
    d.name = r.StrList("name");
    return d;
}

LangDBData ReadText(const FieldReader& r, std::string key) {
    LangDBData d;
    d.key = std::move(key);
    d.lang = r.StrList("lang");
    return d;
}

// Reads one top-level array, keeping its order, which decides which record wins when a key is
// repeated. An empty array is accepted and gives an empty list.
template <class Record, class ReadFn>
std::vector<Record> ReadSchema(const json& root, const std::string& file, const char* schema,
                               ReadFn read) {
    auto it = root.find(schema);
    if (it == root.end()) throw ContentError(file + ": \"" + schema + "\": missing");
    if (!it->is_array()) throw ContentError(file + ": \"" + schema + "\": must be a list");
    std::vector<Record> out;
    out.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& element = (*it)[i];
        // Must run before the key is read below: `element` is const, and indexing a const object
        // with a key it lacks is not allowed.
        std::string where = Where(file, schema, i, element);
        out.push_back(read(FieldReader(element, where), element["key"].get<std::string>()));
    }
    return out;
}

}  // namespace

DataSet ParseDataSet(const std::string& text, const std::string& fileName) {
    // The shipped file is sound, so it is read the quick way; anything the quick reader is
    // unsure of is read again through the tree, where every fault gets its message.
    if (auto quick = ScanDataSet(text)) return std::move(*quick);
    return ParseDataSetTree(text, fileName);
}

DataSet ParseDataSetTree(const std::string& text, const std::string& fileName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        throw ContentError(fileName + ": not valid JSON: " + ShownText(e.what(), 200));
    }
    // Valid JSON may also be a list or a bare value, so the kind is checked before the three
    // arrays are looked up by name.
    if (!root.is_object()) throw ContentError(fileName + ": must hold one JSON object");
    auto items = ReadSchema<ItemDBData>(root, fileName, "ItemDB", ReadItem);
    auto enemies = ReadSchema<EnemyDBData>(root, fileName, "EnemyDB", ReadEnemy);
    auto texts = ReadSchema<LangDBData>(root, fileName, "LangDB", ReadText);
    return DataSet(std::move(items), std::move(enemies), std::move(texts));
}

DataSet LoadDataSet(const std::filesystem::path& file) {
    engine::FileRead read = engine::ReadWholeFile(file);
    // The status is tested before the bytes are used, so a failed read is reported as such and not
    // as faulty JSON.
    if (read.status != engine::ReadStatus::ok)
        throw ContentError(file.string() + ": cannot be read (" + read.error + ")");
    return ParseDataSet(read.bytes, file.string());
}

}  // namespace delve
