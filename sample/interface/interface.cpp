/*
 * Generates the interface data: text banks, layouts and the packages of their sprites. The texts
 * are read first, because the compiled pages check their text ids against them. Pages from the
 * layout sources are then sorted into layouts by name, while their pictures gather in one atlas
 * for each family of layouts. Only after the last page are packages and layouts written.
 */
#include <algorithm>

#include "authoring/layout_writer.h"
#include "authoring/package/package_writer.h"
#include "game/framework/resources/package_table.h"
#include "sample/generator/stages.h"
#include "sample/interface/dialogues.h"
#include "sample/interface/layout_compiler.h"
#include "sample/interface/sprite_atlas.h"
#include "sample/interface/text_sources.h"

namespace Sample {
namespace {

/// "hud_ms" for ".../hud_ms.rcb". The names of a layout's pages begin with it.
std::string NameOf(const UiLayoutInfo& layout) {
  const std::string file = Split(layout.path, '/').back();
  return file.substr(0, file.find('.'));
}

/// "hud" for "hud_ms": the layouts of a family share one package.
std::string FamilyOf(const std::string& name) { return name.substr(0, name.find('_')); }

TextBanks ReadTexts() {
  TextBanks texts;
  for (const std::string& file : ListSources("sources/texts")) texts.AddSource(ReadSource(file));
  for (const std::string& file : ListSources("sources/dialogues")) CompileDialogues(ReadSource(file), texts);
  return texts;
}

SourceLines ReadLayoutSources() {
  SourceLines lines;
  for (const std::string& file : ListSources("sources/layouts")) {
    std::ranges::move(ReadSource(file), std::back_inserter(lines));
  }
  return lines;
}

void WriteLayouts(const DataFolder& data, const TextBanks& texts) {
  std::map<std::string, LayoutDescription> layouts;
  std::map<std::string, SpriteAtlas> atlases;
  for (const UiLayoutInfo& info : kUiLayouts) {
    layouts[NameOf(info)];
    // Does nothing for a family's second layout, so its layouts fill one atlas.
    atlases.try_emplace(FamilyOf(NameOf(info)), FamilyOf(NameOf(info)));
  }

  // Kept in a variable because the expanded pages point to their lines.
  const SourceLines lines = ReadLayoutSources();
  for (const LayoutElement& page : ExpandLayouts(lines)) {
    const std::string& name = page.line->Word(1);
    // The added underscore keeps "hud_ms" from claiming a page such as "hud_msx_main".
    const auto layout =
        std::ranges::find_if(layouts, [&](const auto& each) { return name.starts_with(each.first + "_"); });
    if (layout == layouts.end())
      page.line->Fail("a page's name begins with that of its layout, such as hud_ms");
    layout->second.sections.push_back(CompilePage(page, atlases.at(FamilyOf(name)), texts));
  }

  // A loop of its own: an atlas written earlier would lack the sprites of later pages.
  for (const UiLayoutInfo& info : kUiLayouts) {
    LayoutDescription& layout = layouts.at(NameOf(info));
    if (info.hasPackage) {
      Authoring::PackageWriter package;
      layout.spriteSets = atlases.at(FamilyOf(NameOf(info))).WriteTo(package);
      data.Write(info.path, package, Authoring::Packing::Compressed);
    }
    data.Write(LayoutPathOf(info.path), Authoring::WriteLayout(layout));
  }
}

}  // namespace

void GenerateInterface(const DataFolder& data) {
  const TextBanks texts = ReadTexts();
  texts.Write(data);
  WriteLayouts(data, texts);
}

}  // namespace Sample
