#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Data/Assets.h"
#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/SingletonTypeName.h"

namespace BrindleSDKSlim {

// A shared configuration asset of type T. T names its file (`static constexpr const char*
// k_AssetFile`, relative to the assets root) and reads itself (`void Read(Engine::ConfigReader&)`).
// It is resolved once, at start; an asset that was never loaded is replaced by one with the
// stated defaults, so readers never find none.
template <typename T>
class SingletonAsset {
 public:
  static T& Instance() {
    if (!s_Instance) {
      Engine::Log::Warn("{} was not loaded; using its defaults", SingletonTypeName(typeid(T)));
      SetInstance(std::make_unique<T>());
    }
    return *s_Instance;
  }
  static bool IsInstanceNull() { return s_Instance == nullptr; }

  static void SetInstance(std::unique_ptr<T> i_Asset) {
    s_Instance = std::move(i_Asset);
    if constexpr (requires(T * i_Ptr) { T::OnAssetInstalled(i_Ptr); }) T::OnAssetInstalled(s_Instance.get());
  }

  // Loads the asset file. A missing file logs one line and installs the defaults; a file that
  // does not parse or has a field of the wrong type fails with o_Error naming file and field.
  static bool Load(std::string& o_Error) {
    auto asset = std::make_unique<T>();
    if (!std::filesystem::exists(Engine::Assets::Path(T::k_AssetFile))) {
      Engine::Log::Warn("{} not found; {} uses its defaults", T::k_AssetFile, SingletonTypeName(typeid(T)));
      SetInstance(std::move(asset));
      return true;
    }
    auto json = Engine::LoadConfigFile(T::k_AssetFile, o_Error);
    if (!json) return false;
    Engine::ConfigReader reader(*json, T::k_AssetFile);
    asset->Read(reader);
    if (!reader.Ok()) {
      o_Error = reader.Error();
      return false;
    }
    SetInstance(std::move(asset));
    return true;
  }

 private:
  static inline std::unique_ptr<T> s_Instance;
};

}  // namespace BrindleSDKSlim
