// The system package and the vertex declarations that D3D9Device keeps for the renderer's own drawing.

#include <string>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/material/shader_binding.h"
#include "engine/resource/resource_manager.h"
#include "host/system/files.h"
#include "host/system/message.h"
#include "host/system/message_box.h"

namespace Tresk {
namespace {

using enum VertexElementType;

// Shared by the lookup and the failure message, so that both name the same shader.
constexpr const char* kSpriteShaderName = "shader/system_sprite";

// Offsets are running byte sums: three floats take 12 bytes, so the colour starts at 12 and a
// vertex spans 28.
constexpr VertexElement kPositionColor[] = {MakeVertexElement(0, Float3, VertexUsage::Position),
                                            MakeVertexElement(12, Float4, VertexUsage::Color),
                                            kVertexElementsEnd};
constexpr VertexElement kPosition[] = {MakeVertexElement(0, Float3, VertexUsage::Position),
                                       kVertexElementsEnd};
// Two pairs of floats fill bytes 0 to 15, and the four single bytes at 16 bring a vertex to 20.
constexpr VertexElement kScreenText[] = {MakeVertexElement(0, Float2, VertexUsage::Position),
                                         MakeVertexElement(8, Float2, VertexUsage::TexCoord, 0),
                                         MakeVertexElement(16, UByte4, VertexUsage::TexCoord, 1),
                                         kVertexElementsEnd};

/// The message that tells of a failure starts with the package's name.
Host::Message AboutPackage(std::string_view packageName) { return Host::Message().AddQuoted(packageName); }

}  // namespace

// An empty name counts as success and leaves every resource as it was. Otherwise the declarations
// are made last, after the sprite shader has proved usable, so a false return means that none were
// made.
bool D3D9Device::LoadSystemResources(std::string_view packageName) {
  if (packageName.empty()) return true;
  ResourceManager& resources = ResourceManager::Instance();
  systemPackage = resources.LoadPackageSync(packageName);
  if (systemPackage == kNoPackage) {
    // The path is resolved only to choose the wording: a package that is found but did not load is
    // called damaged.
    const bool found = Host::ResolvePath(packageName).has_value();
    Host::ShowMessageBox(
        "Fatal Error",
        AboutPackage(packageName).Add(found ? " is damaged or unreadable." : " was not found."));
    return false;
  }

  debugFont = resources.FindDebugFont(systemPackage);
  debugDrawShader = resources.FindResource(systemPackage, "shader/system_debugdraw");
  fontShader = resources.FindResource(systemPackage, "shader/system_font");
  spriteShader = resources.FindResource(systemPackage, kSpriteShaderName);
  texturedMeshShader = resources.FindResource(systemPackage, "shader/system_textured_mesh");
  // The sprite shader is the one resource whose absence stops the load. systemPackage keeps its id
  // on this path, so UnloadSystemResources still unloads the package.
  if (!SpriteEffect()) {
    Host::ShowMessageBox(
        "Fatal Error",
        AboutPackage(packageName).Add(" has no usable ").AddQuoted(kSpriteShaderName).Add("."));
    return false;
  }

  CreateSystemDeclarations();
  return true;
}

void D3D9Device::CreateSystemDeclarations() {
  declPositionColor = lostManager->NewVertexDeclDesc(kPositionColor);
  declPosition = lostManager->NewVertexDeclDesc(kPosition);
  declScreenText = lostManager->NewVertexDeclDesc(kScreenText);
}

// The resource pointers are cleared before their package is unloaded. The exchange sets the id
// back to kNoPackage, so a second call unloads nothing.
void D3D9Device::UnloadSystemResources() {
  declPositionColor.reset();
  declPosition.reset();
  declScreenText.reset();
  debugFont = nullptr;
  debugDrawShader = fontShader = spriteShader = texturedMeshShader = nullptr;
  if (systemPackage != kNoPackage)
    ResourceManager::Instance().UnloadPackage(std::exchange(systemPackage, kNoPackage));
}

Effect* D3D9Device::SpriteEffect() const { return spriteShader ? spriteShader->GetEffect() : nullptr; }

}  // namespace Tresk
