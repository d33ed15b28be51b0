#pragma once

/// Whether the level is being edited, and not played.
bool IsEditing();

/// Whether elements that play leaves unseen have their markers.
bool HasMarkers();
