/*
 * Holds the fixed table of nicknames from which GetName draws at random. Nothing records which
 * names have been given out, so the same one can come up twice.
 */
#include "game/foundation/utilities/NameGenerator.h"

namespace Halcyra::inline Utilities {

// The type, and with it the count of 154, comes from the header, and the rows below fill it
// exactly. One name more does not compile. One fewer does, but leaves an empty name at the end for
// GetName to pick, so change the count along with the list. The entries view string literals,
// which last as long as the program.
decltype(NameGenerator::Names) NameGenerator::Names{
    // clang-format off
    "Ace", "Acorn", "Alto", "Amber", "Anchor", "Apricot", "Arrow", "Aspen", "Badger", "Bamboo", "Banjo", "Basil",
    "Beacon", "Big Moth", "Biscuit", "Blaze", "Blip", "Bolt", "Bramble", "Breeze", "Button", "Cactus", "Caper", "Cedar",
    "Chili", "Cinder", "Clover", "Cobalt", "Comet", "Cricket", "Crumb", "Dash", "Dewdrop", "Dingo", "Domino", "Doodle",
    "Drift", "Dusk", "Echo", "Ember", "Falcon", "Fern", "Fig", "Fizz", "Flint", "Fox99", "Frost", "Gadget", "Gecko",
    "Ginger", "Glimmer", "Gravel", "Gust", "Hare7", "Hazel", "Heron", "Hiccup", "Hopper", "Husky", "Icicle", "Indigo",
    "Inkblot", "Jade", "Jasper", "Jelly", "Jinx", "Jo", "Juniper", "Kelp", "Kestrel", "Kiwi", "Koala", "Lantern",
    "Lark", "Lemon", "Lotus", "Lucky13", "Lynx", "Mango", "Maple", "Marble", "Meteor", "Minnow", "Mocha", "Moss",
    "Muffin", "Nacho", "Nebula", "Nettle", "Night Owl", "Nimbus", "Noodle", "Nutmeg", "Oak", "Olive", "Onyx", "Orbit",
    "Otter", "Panda", "Pebble", "Pepper", "Pickle", "Pixel", "Plum", "Puffin", "Quartz", "Quill", "Quokka", "Radish",
    "Raven", "Ripple", "Rocket", "Rook", "Rusty", "Saffron", "Scout", "Shadow", "Sleet", "Sparrow", "Sprout", "Static",
    "Storm", "Tango", "Thistle", "Thunder", "Tinsel", "Toffee", "Topaz", "Tulip", "Turbo8", "Twig", "Umber", "Urchin",
    "Velvet", "Viper", "Volt", "Waffle", "Walnut", "Whisker", "Willow", "Wisp", "Wombat", "Wren", "Xenon", "Yak",
    "Yarrow", "Yeti", "Yonder", "Zen", "Zest", "Zigzag", "Zinc", "Zip", "Zucchini",
    // clang-format on
};

}  // namespace Halcyra::inline Utilities
