#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value. Reading never fails: what is absent or of another kind gives the fallback.
class Json {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  struct Member;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(std::string value);
  Json(const char* value);
  static Json NewList();
  static Json NewMap();

  /// Comments are allowed. Nothing when the text is malformed or nested absurdly deep; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// On one line.
  std::string ToString() const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  bool Bool(bool fallback = false) const { return IsBool() ? number_ != 0 : fallback; }
  double Number(double fallback = 0) const { return IsNumber() ? number_ : fallback; }
  const std::string& Text() const { return text_; }
  /// A text as it stands, nothing for null, and anything else as JSON.
  std::string AsText() const { return IsText() || IsNull() ? text_ : ToString(); }
  const std::vector<Json>& Items() const { return items_; }
  /// In the order written.
  const std::vector<Member>& Members() const { return members_; }

  /// Null when absent.
  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;

  /// The member, added if absent. Makes this a map.
  Json& Edit(std::string_view key);
  void Erase(std::string_view key);
  /// Makes this a list.
  void Append(Json item);

 private:
  Kind kind_ = Kind::Null;
  double number_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};
