// Times .NET's BinaryFormatter saving and loading the progress SaveFileBench.cpp saves and loads;
// built with the record classes of the save interop test. Prints "save_us L load_us L bytes N".
using System;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveFileBench {
    const int Songs = 200;
    const int Characters = 40;
    static readonly UnlockType[] Kinds = { UnlockType.None, UnlockType.Cash, UnlockType.Gem, UnlockType.Ads,
                                           UnlockType.Star, UnlockType.Level, UnlockType.All };

    static SaveData Entry(string kind, int i) {
        var e = new SaveData();
        e.name = kind + " " + i;
        e.id = kind + "_" + i;
        e.idThumb = i % 3 == 0 ? null : "thumb_" + i;
        e.index = i;
        e.unlockType = Kinds[i % Kinds.Length];
        e.unlockPrice = i * 100;
        e.isUnlocked = i % 2 == 0;
        e.isPublished = true;
        e.isSelected = i == 1;
        e.count = i * 7;
        e.unlockPay = i % 4;
        e.complete = i / 2;
        e.bestRatings = new int[] { i % 4, (i + 1) % 4, (i + 2) % 4 };
        return e;
    }

    static GameData Progress() {
        var g = new GameData();
        var u = g.user;
        u.level = 37;
        u.lastTimeUpdate = "6/15/2024 10:30:00 AM";
        u.fistTimeOpen = "1/2/2024 8:05:09 PM";
        u.coin = 125000;
        u.totalCoinEarn = 250000;
        u.totalCoinSpend = 125000;
        u.isNew = false;
        u.SetStats(120, 131, 48, 900, 410, 3, 0, 86400, 75, 30, "B", "organic");
        for (int i = 0; i < Characters; i++) g.boy_characters.Add(Entry("boy", i));
        for (int i = 0; i < Characters; i++) g.girl_characters.Add(Entry("girl", i));
        for (int i = 0; i < Songs; i++) g.scenes.Add(Entry("song", i));
        return g;
    }

    static byte[] Save(BinaryFormatter formatter, GameData data) {
        using (var stream = new MemoryStream()) {
            formatter.Serialize(stream, data);
            return stream.ToArray();
        }
    }

    static object Load(BinaryFormatter formatter, byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return formatter.Deserialize(stream);
    }

    public static int Main(string[] args) {
        int n;
        if (args.Length != 1 || !int.TryParse(args[0], out n) || n <= 0) {
            Console.Error.WriteLine("usage: SaveFileBench ITERATIONS");
            return 2;
        }
        var formatter = new BinaryFormatter();
        var data = Progress();
        var bytes = Save(formatter, data);
        // Compiled and warm before the clock starts, as the C++ side is.
        for (int i = 0; i < n / 10 + 1; i++) Load(formatter, Save(formatter, data));

        var clock = Stopwatch.StartNew();
        for (int i = 0; i < n; i++) bytes = Save(formatter, data);
        var save = clock.Elapsed.TotalMilliseconds * 1000.0 / n;
        clock.Restart();
        for (int i = 0; i < n; i++) Load(formatter, bytes);
        var load = clock.Elapsed.TotalMilliseconds * 1000.0 / n;

        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "save_us {0:F3} load_us {1:F3} bytes {2}",
                                        save, load, bytes.Length));
        return 0;
    }
}
