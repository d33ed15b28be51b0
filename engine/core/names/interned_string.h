#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace Tresk {

/// What the name table keeps in front of each text. Both counts include one reference of the table's own.
struct InternedHeader {
  static constexpr uint32_t kMarker = 0xFEEDBEEF;

  int32_t dynamicReferences = 1;
  int32_t staticReferences = 1;
  uint32_t marker = kMarker;
  uint32_t length = 0;
};

/// An interned name, or null, that is valid while some handle holds it. Equal texts compare equal by pointer.
/// Pass it by value; both kinds of handle and the well-known names convert to it.
class NameView {
 public:
  constexpr NameView() = default;

  explicit operator bool() const { return text_ != nullptr; }
  friend bool operator==(NameView a, NameView b) { return a.text_ == b.text_; }

  /// Both are empty for a null name.
  const char* CStr() const { return text_ ? text_ : ""; }
  std::string_view Text() const {
    return text_ ? std::string_view(text_, Header().length) : std::string_view();
  }

  /// Not for a null name.
  const InternedHeader& Header() const { return reinterpret_cast<const InternedHeader*>(text_)[-1]; }

 private:
  friend class StringTable;
  explicit NameView(const char* text) : text_(text) {}

  const char* text_ = nullptr;
};

/// Owns one reference to an interned name. Any thread may make and drop handles while the engine is up.
class InternedString : public NameView {
 public:
  constexpr InternedString() = default;
  explicit InternedString(std::string_view text);
  InternedString(NameView name);
  InternedString(const InternedString& other) : InternedString(NameView(other)) {}
  InternedString(InternedString&& other) noexcept { std::swap<NameView>(*this, other); }
  ~InternedString() {
    if (*this) Release();
  }

  InternedString& operator=(InternedString other) noexcept {
    std::swap<NameView>(*this, other);
    return *this;
  }

  /// Drops the reference and becomes null.
  void Release();
};

/// A handle for static storage: its owner interns it after the engine starts and releases it before it stops.
class StaticInternedString : public NameView {
 public:
  constexpr StaticInternedString() = default;
  StaticInternedString(const StaticInternedString&) = delete;
  StaticInternedString& operator=(const StaticInternedString&) = delete;

  void Intern(std::string_view text);
  void Release();
};

}  // namespace Tresk
