/*
 * Declares Low, the empty base at the bottom of the tree.
 */
#pragma once

struct Low {};
