#pragma once

#include <cstddef>
#include <cstdint>

namespace Tresk {

/// Where a list of properties is stored decides how its resource references are stored.
enum class PropertyOwner {
  Object,          ///< Any reference, as a name in the data area.
  Material,        ///< Only textures, as a name among the records.
  ParticleModule,  ///< None.
};

}  // namespace Tresk

namespace Tresk::PackageFormat {

inline constexpr uint32_t kMagic = 0xFF001122;
inline constexpr uint32_t kVersion = 2;
inline constexpr uint32_t kRecordVersion = 1;

inline constexpr size_t kBlockCount = 7;
inline constexpr size_t kRecordBlock = 0;
inline constexpr size_t kDataBlock = 1;

/// The offset of something that is not there.
inline constexpr uint32_t kAbsent = 0xFFFFFFFF;
/// In bytes. Names are interned in the common pool, which has no room for a block as large as a package may
/// be.
inline constexpr size_t kLongestName = 4095;
/// Geometry with more indices than this stores them in 32 bits, whatever their values.
inline constexpr uint32_t kMaxShortIndexCount = 65535;

// The stored sizes of the records, whose fields are listed in docs/formats/packages.md.
inline constexpr size_t kWordSize = 4;
inline constexpr size_t kListSize = 8;  ///< A count and the offset of the elements.
inline constexpr size_t kVectorSize = 16;
inline constexpr size_t kTransformSize = 48;

inline constexpr size_t kHeaderSize = 72;
inline constexpr size_t kTableEntrySize = 40;

inline constexpr size_t kPropertySize = 16;
inline constexpr size_t kObjectDescriptionSize = 8;
inline constexpr size_t kComponentSize = 12;

inline constexpr size_t kTextureSize = 32;
inline constexpr size_t kShaderSize = 28;
inline constexpr size_t kMaterialSize = 40;
inline constexpr size_t kTechniqueSize = 8;
inline constexpr size_t kMeshSize = 92;
inline constexpr size_t kSubMeshSize = 8;
inline constexpr size_t kGeometrySize = 52;
inline constexpr size_t kVertexElementSize = 8;

inline constexpr size_t kSkeletonSize = 28;
inline constexpr size_t kBoneSize = 60;
inline constexpr size_t kClipSize = 60;
inline constexpr size_t kBoneTrackSize = 40;
inline constexpr size_t kKeyTrackSize = 20;
inline constexpr size_t kPropertyTrackSize = 48;
inline constexpr size_t kRotationKeySize = 8;
inline constexpr size_t kOffsetKeySize = 8;
inline constexpr size_t kAnimationSystemSize = 24;
inline constexpr size_t kAnimationLayerSize = 24;
inline constexpr size_t kAnimationEntrySize = 24;

inline constexpr size_t kPhysicSystemSize = 12;
inline constexpr size_t kPhysicBodySize = 72;
inline constexpr size_t kPhysicShapeSize = 148;
inline constexpr size_t kPhysicAttachmentSize = 120;

inline constexpr size_t kLevelSize = 20;
inline constexpr size_t kVisibilityZoneSize = 96;
inline constexpr size_t kPortalSize = 100;
inline constexpr size_t kOccluderSize = 96;

inline constexpr size_t kSubLevelSize = 84;
inline constexpr size_t kNodeSize = 64;
inline constexpr size_t kStaticObjectSize = 56;
inline constexpr size_t kCameraSize = 40;
inline constexpr size_t kLightSize = 64;
inline constexpr size_t kParticleObjectSize = 24;
inline constexpr size_t kGameObjectSize = 56;
inline constexpr size_t kPathObjectSize = 24;
inline constexpr size_t kPathLinkSize = 32;
inline constexpr size_t kPathHandlesSize = 28;
inline constexpr size_t kZoneObjectSize = 64;
inline constexpr size_t kGoModelSize = 20;

inline constexpr size_t kParticleSystemSize = 32;
inline constexpr size_t kParticleLayerSize = 24;
inline constexpr size_t kParticleModuleSize = 12;
inline constexpr size_t kParticleEventSize = 16;

inline constexpr size_t kFontSize = 28;
inline constexpr size_t kGlyphSize = 24;
inline constexpr size_t kSpriteSetSize = 16;
inline constexpr size_t kSpriteFrameSize = 28;

// Where fields lie that follow bytes which nothing reads.
inline constexpr size_t kGeometrySkinnedOffset = 44;
inline constexpr size_t kMeshBoundsOffset = 40;
inline constexpr size_t kClipBoneTracksOffset = 16;
inline constexpr size_t kBoneTrackKeysOffset = 28;
inline constexpr size_t kKeyValuesOffset = 16;
inline constexpr size_t kPropertyTrackTargetOffset = 24;
inline constexpr size_t kBodyShapesOffset = 48;
inline constexpr size_t kPhysicDescriptionOffset = 20;
inline constexpr size_t kShapeFirstDataOffset = 128;
inline constexpr size_t kShapeSecondDataOffset = 136;
inline constexpr size_t kLevelZonesOffset = 12;
inline constexpr size_t kZonePlanesOffset = 36;
inline constexpr size_t kZonePortalsOffset = 76;
inline constexpr size_t kSubLevelNameOffset = 4;
inline constexpr size_t kSubLevelObjectsOffset = 20;
/// Past the id, the node's name and one unused word.
inline constexpr size_t kObjectFieldsOffset = 16;
inline constexpr size_t kCameraNearOffset = 20;
/// Of game objects and zone objects: an offset that is checked, though nothing reads what it leads to.
inline constexpr size_t kObjectUnreadOffsetField = 20;
inline constexpr size_t kGameObjectCreatorOffset = 40;
inline constexpr size_t kFontGlyphsOffset = 24;

}  // namespace Tresk::PackageFormat
