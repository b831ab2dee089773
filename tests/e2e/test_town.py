"""The city: talking to the merchant, buying, finding the purchase in the
character screen's bag, and taking a quest from the quest giver."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import brightness, GameTest, MERCHANT_TALK, MERCHANT_WALK, read_png  # noqa: E402

CX, CY = 640, 360
# equipment, level 1, no experience, 500 gold, no quest, "defeat 30 enemies" offered, no progress
PLAYER_SAVE = "-1\n-1\n-1\n-1\n1\n0\n500\n-1\n0\n0\n"
# the bag an item kind goes to, and the character-screen tab that shows it
TAB_OF_KIND = {5: 1, 2: 2, 4: 3, 0: 4}
BAG_OF_KIND = {5: 5, 2: 2, 4: 4, 0: 0}


class CityTest(GameTest):
    def setUp(self):
        super().setUp()
        with open(os.path.join(self.dir.path, "res", "save_setting_for_player.vmrs"), "w") as f:
            f.write(PLAYER_SAVE)

    def run_city(self, frames, events=(), dumps=(), shots=()):
        args = ["--seed", "3", "--location", "8", "--frames", str(frames)]
        return self.play_lines(args, events, dumps, shots, keep_as="town")

    def shot(self, n):
        return read_png(self.dir.file("shot%d.png" % n))[2]

    def test_merchant_shop_bag_and_quest_giver(self):
        # the stock is rolled at the level start; pick an affordable row that
        # a character-screen tab shows
        stock = self.run_city(60, dumps=[60])[60]
        self.assertEqual(stock["gold"], 500)
        self.assertFalse(stock["shopOpen"])
        self.assertTrue(all(stock["npcPresent"]))
        rows = [s for s in range(5)
                if stock["shopPrice"][s] <= 500 and stock["shopKind"][s] in TAB_OF_KIND]
        self.assertTrue(rows, "something affordable is on sale")
        row = rows[0]
        kind = stock["shopKind"][row]
        price = stock["shopPrice"][row]
        row_y = CY - 279 + 72 * row + 32

        events = [
            "%d key 100 down" % MERCHANT_WALK[0], "%d key 100 up" % MERCHANT_WALK[1],  # walk to the merchant
            "%d key 102 down" % MERCHANT_TALK, "%d key 102 up" % (MERCHANT_TALK + 4),  # a brief press of F
            "630 motion %d %d" % (CX, row_y),
            "650 mouse 0 down %d %d" % (CX, row_y), "652 mouse 0 up %d %d" % (CX, row_y),
            "690 motion %d %d" % (CX - 163, CY + 249),
            "700 mouse 0 down %d %d" % (CX - 163, CY + 249), "702 mouse 0 up %d %d" % (CX - 163, CY + 249),
            "720 key 100 down", "860 key 100 up",              # on to the quest giver
            "890 key 102 down", "894 key 102 up",
            "1030 motion %d %d" % (CX - 180, CY + 238),
            "1040 mouse 0 down %d %d" % (CX - 180, CY + 238), "1042 mouse 0 up %d %d" % (CX - 180, CY + 238),
            "1080 key 27 down", "1150 key 27 up",              # hold Esc back to the menu
            "1190 motion 1180 420", "1200 mouse 0 down 1180 420", "1202 mouse 0 up 1180 420",
        ]
        tab = TAB_OF_KIND[kind]
        tab_x = CX - 342 + 78 * (tab - 1) + 39
        events += ["1230 motion %d 82" % tab_x, "1240 mouse 0 down %d 82" % tab_x, "1242 mouse 0 up %d 82" % tab_x]
        dumps = self.run_city(1260, events, dumps=[385, 430, 450, 619, 620, 640, 660, 710, 1030, 1060, 1260],
                              shots=[385, 500, 640, 710, 1030, 1060, 1260])

        near = dumps[385]
        self.assertEqual(near["chatterSpeaker"], 0)
        self.assertLess(abs(near["player"]["x"] + 300 - (near["npcX"][2] + 80)), 480, "the merchant is in reach")
        talking = dumps[450]
        self.assertEqual(talking["chatterSpeaker"], 3)
        self.assertEqual(talking["chatterFrames"], 180 - 11, "F went down for frame 440")
        self.assertFalse(dumps[619]["shopOpen"], "180 frames of the line")
        self.assertTrue(dumps[620]["shopOpen"], "the merchant's line ended with F up")
        self.assertEqual(dumps[620]["chatterSpeaker"], 0)

        shop = self.shot(640)
        hovered = brightness(shop, CX + 100, row_y - 27, CX + 160, row_y - 12)
        other = brightness(shop, CX + 100, row_y - 27 + (72 if row < 4 else -72), CX + 160,
                           row_y - 12 + (72 if row < 4 else -72))
        self.assertGreater(hovered, other + 10, "the row under the pointer is highlighted")

        bought = dumps[660]
        self.assertEqual(bought["gold"], 500 - price)
        self.assertEqual(bought["lastBoughtName"], stock["shopName"][row])
        self.assertEqual(len(bought["bags"][BAG_OF_KIND[kind]]), 1)
        self.assertEqual(bought["bags"][BAG_OF_KIND[kind]][0]["name"], stock["shopName"][row])
        self.assertEqual(bought["shopItem"], stock["shopItem"], "the stock stays as it was")
        self.assertEqual(bought["boughtNoticeFrames"], 120, "the notice waits for the bars")
        closed = dumps[710]
        self.assertFalse(closed["shopOpen"], "the close button")
        self.assertEqual(closed["letterbox"], 15)
        self.assertLess(closed["boughtNoticeFrames"], 120)
        notice = self.shot(710)
        self.assertGreater(max(max(p) for r in notice[676:700] for p in r[CX - 200:CX + 100]), 200,
                           "the notice is written on the lower bar")

        offered = dumps[1030]
        self.assertTrue(offered["questWindowOpen"])
        self.assertFalse(offered["shopOpen"])
        self.assertEqual(offered["activeQuest"], -1)
        accepted = dumps[1060]
        self.assertEqual(accepted["activeQuest"], 0)
        self.assertEqual(accepted["questProgress"], 0)
        self.assertFalse(accepted["questWindowOpen"])
        log_open, log_closed = self.shot(1030), self.shot(1060)
        self.assertGreater(brightness(log_closed, 0, 680, 230, 716), brightness(log_open, 0, 680, 230, 716) + 5,
                           "the quest log shows once the window is closed")

        screen = dumps[1260]
        self.assertEqual(screen["gameScreen"], 4)
        self.assertEqual(screen["inventoryTab"], tab)
        char = self.shot(1260)
        self.assertNotAlmostEqual(brightness(char, 330, 184, 810, 248), brightness(char, 330, 424, 810, 488),
                                  delta=5, msg="the bought item fills the first row of its tab")


if __name__ == "__main__":
    unittest.main()
