#pragma once

/// When in a frame a manager is updated. Managers of one priority keep their order of creation.
enum class UpdatePriority { Logic, AfterLogic, Interface, Last };

/// One of the game's services. CGlobalManager creates them all and takes them through Init, Load, Update
/// (every frame), Unload and Shutdown. An override of Init, Load, Unload or Shutdown calls the base's.
class CManagerBase {
 public:
  CManagerBase(const CManagerBase&) = delete;
  CManagerBase& operator=(const CManagerBase&) = delete;
  virtual ~CManagerBase() = default;

  /// Runs before the tunables are read. A false result stops the game from starting.
  virtual bool Init() {
    initialised_ = true;
    return true;
  }
  /// Runs once the tunables, the render setup and the world exist.
  virtual void Load() { loaded_ = true; }
  virtual void Update() {}
  virtual void Unload() { loaded_ = false; }
  /// The last moment at which scenes and the world exist: a destructor must not touch them.
  virtual void Shutdown() { initialised_ = false; }

  bool IsInitialised() const { return initialised_; }
  bool IsLoaded() const { return loaded_; }
  UpdatePriority Priority() const { return priority_; }

 protected:
  explicit CManagerBase(UpdatePriority priority) : priority_(priority) {}

 private:
  bool initialised_ = false;
  bool loaded_ = false;
  UpdatePriority priority_ = UpdatePriority::Logic;
};
