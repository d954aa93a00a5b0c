# Sourced by the cross-builds: sets asset_tool to the native asset generator, the one
# BRANTIC_ASSET_TOOL names (the test run's Release build makes it) or else one built in
# build/assets, with its sibling generators of icons and web images.
if [ -n "${BRANTIC_ASSET_TOOL:-}" ]; then
  asset_tool=$BRANTIC_ASSET_TOOL
else
  assets_generator=()
  [ -f "$root/build/assets/CMakeCache.txt" ] || assets_generator=(-G Ninja)
  cmake "${assets_generator[@]}" -S "$root/tools" -B "$root/build/assets" \
    -DCMAKE_BUILD_TYPE=Release -DBRANTIC_ASSET_TESTS=OFF >/dev/null
  cmake --build "$root/build/assets" -j2 --target make_assets make_png_icons make_web_images
  asset_tool=$root/build/assets/make_assets
fi
