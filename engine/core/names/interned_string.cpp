/*
 * Connects the name handles to the table in CommonGlobals, with each kind of handle counted
 * separately. Taking a reference without a table is fatal, while releasing one then only clears
 * the handle.
 */
#include "engine/core/names/interned_string.h"

#include "engine/core/common_globals.h"
#include "engine/core/names/string_table.h"
#include "host/system/fatal_error.h"

namespace Tresk {
namespace {

StringTable& Table() {
  StringTable* table = CommonGlobals::Names();
  if (!table) Host::FatalError("A name is interned while the engine is down.");
  return *table;
}

void ReleaseRef(NameView& handle, NameReference kind) {
  const NameView name = std::exchange(handle, {});
  // A name that outlived the engine went with its pool.
  if (StringTable* table = CommonGlobals::Names(); table && name) table->ReleaseRef(name, kind);
}

}  // namespace

InternedString::InternedString(std::string_view text)
    : NameView(Table().Intern(text, NameReference::Dynamic)) {}

InternedString::InternedString(NameView name) : NameView(name) {
  if (name) Table().AddRef(name, NameReference::Dynamic);
}

void InternedString::Release() { ReleaseRef(*this, NameReference::Dynamic); }

void StaticInternedString::Intern(std::string_view text) {
  // Takes the new reference before dropping the old one, since `text` may point into the old copy,
  // and the same text would otherwise be erased and made again.
  const NameView name = Table().Intern(text, NameReference::Static);
  Release();
  NameView::operator=(name);
}

void StaticInternedString::Release() { ReleaseRef(*this, NameReference::Static); }

}  // namespace Tresk
