#pragma once
// What the About box says. The maker and every address are fictional; the
// domains are reserved for examples and reach no one.
namespace orbelune {

inline constexpr const char* kAboutCaption = "Orbelune 32-bit for Win '95, NT";
inline constexpr const char* kProductLine =
    "Orbelune 1.0 (c) 2026\nTavlin System\nPlease send us your comments and suggestions!";
inline constexpr const char* kMakerAddress = "Tavlin System\nPO Box 0000\nExampleton  ZZ 00000";
inline constexpr const char* kMakerEmail = "comments@tavlin.example";
inline constexpr const char* kMakerWebAddress = "www.tavlin.example";
inline constexpr const char* kMakerWebPage = "https://www.tavlin.example/";

}  // namespace orbelune
