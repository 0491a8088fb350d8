// Keeps the game library non-empty while subsystems are still being filled in.
namespace zarnikel { int gameLibraryAnchor = 0; }
