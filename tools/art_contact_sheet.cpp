// Renders every SVG under assets/art onto one PNG so the art can be looked at side by side.
// Not part of the build; compile it by hand:
//   g++ -std=c++20 -O1 tools/art_contact_sheet.cpp -o /tmp/art_contact_sheet $(pkg-config --cflags --libs
//   SDL2_image) /tmp/art_contact_sheet assets/art /tmp/art_sheet.png
// Each tile shows the image on a checkerboard (transparency shows) with a coloured frame; a file
// that does not load leaves a red tile and a line on stderr, and the exit code is 1.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int k_Tile = 160;
constexpr int k_Columns = 8;

void FillChecker(SDL_Surface* i_Sheet, const SDL_Rect& i_Tile) {
  for (int y = 0; y < i_Tile.h; y += 16)
    for (int x = 0; x < i_Tile.w; x += 16) {
      SDL_Rect square{i_Tile.x + x, i_Tile.y + y, 16, 16};
      const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
      SDL_FillRect(i_Sheet, &square,
                   SDL_MapRGB(i_Sheet->format, dark ? 70 : 110, dark ? 80 : 120, dark ? 95 : 135));
    }
}

// Blits i_Image into i_Tile keeping its aspect ratio.
void BlitFitted(SDL_Surface* i_Image, SDL_Surface* i_Sheet, const SDL_Rect& i_Tile) {
  const double scale = std::min((i_Tile.w - 12.0) / i_Image->w, (i_Tile.h - 12.0) / i_Image->h);
  const int w = static_cast<int>(i_Image->w * scale);
  const int h = static_cast<int>(i_Image->h * scale);
  SDL_Rect target{i_Tile.x + (i_Tile.w - w) / 2, i_Tile.y + (i_Tile.h - h) / 2, w, h};
  SDL_SetSurfaceBlendMode(i_Image, SDL_BLENDMODE_BLEND);
  SDL_BlitScaled(i_Image, nullptr, i_Sheet, &target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: art_contact_sheet <art folder> <out.png>\n";
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  const int rows = (static_cast<int>(files.size()) + k_Columns - 1) / k_Columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, k_Columns * k_Tile, std::max(rows, 1) * k_Tile, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  int failures = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const SDL_Rect tile{static_cast<int>(i % k_Columns) * k_Tile, static_cast<int>(i / k_Columns) * k_Tile,
                        k_Tile, k_Tile};
    FillChecker(sheet, tile);
    SDL_Surface* image = IMG_Load(files[i].c_str());
    if (!image || image->w == 0 || image->h == 0) {
      std::cerr << files[i].string() << ": " << IMG_GetError() << '\n';
      SDL_FillRect(sheet, &tile, SDL_MapRGB(sheet->format, 200, 0, 0));
      ++failures;
      continue;
    }
    BlitFitted(image, sheet, tile);
    SDL_FreeSurface(image);
    std::cout << i << ' ' << files[i].lexically_relative(argv[1]).string() << '\n';
  }
  const bool saved = IMG_SavePNG(sheet, argv[2]) == 0;
  SDL_FreeSurface(sheet);
  if (!saved) std::cerr << "cannot write " << argv[2] << ": " << IMG_GetError() << '\n';
  return failures == 0 && saved ? 0 : 1;
}
