// The save records with .NET's own BinaryFormatter: writes the test graphs and dumps what it reads,
// so the C++ codec can be checked against a real writer and reader.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum UnlockType { None = 0, Cash = 1, Gem = 2, Ads = 3, Star = 4, Level = 5, All = 9999 }

[Serializable]
public class UserBase {
    public string id;
    public string email;
    public string name;
}

[Serializable]
public class UserAnalysic : UserBase {
    private int versionInstall;
    private int versionCurrent;
    private int session;
    private long totalPlay;
    private int totalWin;
    private int winStreak;
    private int loseStreak;
    private long totalTimePlay;
    private long totalAdInterstitial;
    private long totalAdRewarded;
    private string abTesting;
    private string source;

    public void SetStats(int install, int current, int sessions, long plays, int wins, int winRun, int loseRun,
                         long seconds, long interstitials, long rewarded, string ab, string from) {
        versionInstall = install; versionCurrent = current; session = sessions; totalPlay = plays;
        totalWin = wins; winStreak = winRun; loseStreak = loseRun; totalTimePlay = seconds;
        totalAdInterstitial = interstitials; totalAdRewarded = rewarded; abTesting = ab; source = from;
    }
}

[Serializable]
public class UserData : UserAnalysic {
    public int level;
    public string lastTimeUpdate = "01/01/1999 00:00:00";
    public string fistTimeOpen = "06/15/2024 10:30:00";
    public bool _isRemovedAds;
    public bool _isVip;
    public float _scaleCoin = 1f;
    public long _limitedDateTime;
    public double limitedPassTimeCountDown;
    public int coin;
    public int totalCoinEarn;
    public int totalCoinSpend;
    public int diamond;
    public int totalDiamondEarn;
    public int totalDiamondSpend;
    public int star;
    public int totalStarEarn;
    public int totalStarSpend;
    public int totalPurchased;
    public bool isNew = true;
}

[Serializable]
public class SaveData {
    public string name;
    public string id;
    public string idThumb;
    public int index;
    public string description;
    public UnlockType unlockType = UnlockType.Level;
    public int unlockPrice = 1;
    public bool isUnlocked;
    public bool isPublished;
    public bool isSelected;
    public int count;
    public int unlockPay;
    public int complete;
    public int[] bestRatings = new int[3];
}

[Serializable]
public class GameData {
    public UserData user = new UserData();
    public List<SaveData> boy_characters = new List<SaveData>();
    public List<SaveData> girl_characters = new List<SaveData>();
    public List<SaveData> scenes = new List<SaveData>();
}

// The record kinds the save graph does not use: boxed values, string and object arrays, long
// null runs, a rectangular array, structs and the remaining primitives.
[Serializable]
public struct Pt {
    public int x;
    public string s;
}

[Serializable]
public class Mixed {
    public object boxedEnum = UnlockType.Cash;
    public object boxedInt = 42;
    public object text = "str";
    public UnlockType kind = UnlockType.All;
    public Pt p;
    public Pt p2;
    public string[] names = { "a", null, "a", null, null, "b" };
    public object[] things = { 1, "x", null, UnlockType.Ads };
    public SaveData[] sparse = new SaveData[300];
    public int[,] grid = new int[2, 3];
    public char c = '\u00e9';
    public decimal money = -1.50m;
    public DateTime when = new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Utc);
    public TimeSpan span = TimeSpan.FromSeconds(1.5);
    public byte b = byte.MaxValue;
    public sbyte sb = sbyte.MinValue;
    public short sh = short.MinValue;
    public ushort us = ushort.MaxValue;
    public uint ui = uint.MaxValue;
    public ulong ul = ulong.MaxValue;
    public Pt[] points = new Pt[2];
}

public static class SaveGraph {
    static readonly string[] Cases = { "fresh", "lists", "long", "extremes", "floats", "strings", "mixed" };
    static readonly UnlockType[] Kinds = { UnlockType.None, UnlockType.Cash, UnlockType.Gem, UnlockType.Ads,
                                           UnlockType.Star, UnlockType.Level, UnlockType.All };

    static SaveData Entry(int i) {
        var e = new SaveData();
        e.name = "Song " + i;
        e.id = "song_" + i;
        e.idThumb = i % 3 == 0 ? null : "thumb_" + i;
        e.index = i;
        e.unlockType = Kinds[i % Kinds.Length];
        e.unlockPrice = i * 100 - 50;
        e.isUnlocked = i % 2 == 0;
        e.isPublished = i % 3 != 0;
        e.isSelected = i == 1;
        e.count = i * 7;
        e.unlockPay = i % 4;
        e.complete = i / 2;
        e.bestRatings = new int[] { i % 4, (i + 1) % 4, (i + 2) % 4 };
        return e;
    }

    static void Fill(List<SaveData> list, int count) {
        for (int i = 0; i < count; i++) list.Add(Entry(i));
    }

    static float Single(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }
    static double Double(ulong bits) { return BitConverter.Int64BitsToDouble((long)bits); }

    static Mixed BuildMixed() {
        var m = new Mixed();
        m.p.x = -7;
        m.p.s = "in";
        m.sparse[150] = Entry(150);
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 3; j++) m.grid[i, j] = i * 10 + j;
        m.points[0].x = 3;
        m.points[1].s = "pt";
        return m;
    }

    static GameData Build(string name) {
        var g = new GameData();
        var u = g.user;
        switch (name) {
            case "fresh":
                break;
            case "lists":
                Fill(g.boy_characters, 1);
                Fill(g.girl_characters, 4);
                Fill(g.scenes, 5);
                u.coin = 1234; u.level = 7; u._isVip = true;
                u.SetStats(10, 12, 3, 40, 25, 2, 0, 3600, 9, 4, "B", "organic");
                break;
            case "long":
                Fill(g.scenes, 17);
                Fill(g.girl_characters, 1);
                break;
            case "extremes": {
                u.level = int.MinValue; u.coin = int.MaxValue; u.totalCoinSpend = -1;
                u._limitedDateTime = long.MaxValue;
                u._scaleCoin = float.MaxValue; u.limitedPassTimeCountDown = double.MinValue;
                u.SetStats(int.MaxValue, int.MinValue, 0, long.MinValue, -1, 1, -1, long.MaxValue, 0, 1, null, null);
                Fill(g.boy_characters, 2);
                var odd = g.boy_characters[1];
                odd.bestRatings = null;
                odd.unlockType = UnlockType.All;
                odd.unlockPrice = int.MinValue;
                var wide = g.boy_characters[0];
                wide.bestRatings = new int[] { int.MinValue, 0, int.MaxValue };
                break;
            }
            case "floats":
                u._scaleCoin = Single(0xFFC00000u);
                u.limitedPassTimeCountDown = Double(0x8000000000000000ul);
                Fill(g.scenes, 1);
                break;
            case "strings": {
                var shared = "Ünïcødé ✓ 日本語 😀";
                u.id = shared; u.email = ""; u.name = shared;
                u.lastTimeUpdate = null;
                u.fistTimeOpen = new string('x', 200);
                u.SetStats(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "C", new string('é', 10000));
                Fill(g.scenes, 4);
                g.scenes[0].name = shared;
                g.scenes[1].id = g.scenes[0].id;
                g.scenes[2].name = null; g.scenes[2].id = null;
                g.scenes[3].description = "\u00a0\t\n\"\\";
                break;
            }
        }
        return g;
    }

    class Identity : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    static string Hex(byte[] bytes) {
        var sb = new StringBuilder();
        foreach (var b in bytes) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static string Primitive(object o) {
        switch (Type.GetTypeCode(o.GetType())) {
            case TypeCode.Boolean: return "bool " + ((bool)o ? "true" : "false");
            case TypeCode.Byte: return "uint " + (byte)o;
            case TypeCode.SByte: return "int " + (sbyte)o;
            case TypeCode.Int16: return "int " + (short)o;
            case TypeCode.UInt16: return "uint " + (ushort)o;
            case TypeCode.Int32: return "int " + (int)o;
            case TypeCode.UInt32: return "uint " + (uint)o;
            case TypeCode.Int64: return "int " + (long)o;
            case TypeCode.UInt64: return "uint " + (ulong)o;
            case TypeCode.Char: return "uint " + (int)(char)o;
            case TypeCode.Single: return "single " + BitConverter.ToUInt32(BitConverter.GetBytes((float)o), 0).ToString("x8");
            case TypeCode.Double: return "double " + ((ulong)BitConverter.DoubleToInt64Bits((double)o)).ToString("x16");
            case TypeCode.Decimal: return "decimal " + ((decimal)o).ToString(CultureInfo.InvariantCulture);
            case TypeCode.DateTime: {
                var d = (DateTime)o;
                return "int " + (long)(((ulong)d.Kind << 62) | (ulong)d.Ticks);
            }
            default: return o is TimeSpan ? "int " + ((TimeSpan)o).Ticks : null;
        }
    }

    // One line per value, depth first in member order; strings, objects and arrays are numbered
    // on first sight so that sharing shows as "ref N".
    static void Dump(object o, string path, TextWriter w, Dictionary<object, int> seen) {
        if (o == null) { w.WriteLine(path + " = null"); return; }
        var type = o.GetType();
        if (type.IsEnum) { w.WriteLine(path + " = enum " + type.FullName + " " + Convert.ToInt64(o)); return; }
        var primitive = Primitive(o);
        if (primitive != null) { w.WriteLine(path + " = " + primitive); return; }
        int number;
        if (seen.TryGetValue(o, out number)) { w.WriteLine(path + " = ref " + number); return; }
        number = seen.Count + 1;
        seen.Add(o, number);
        var s = o as string;
        if (s != null) { w.WriteLine(path + " = string " + number + " " + Hex(Encoding.UTF8.GetBytes(s))); return; }
        var a = o as Array;
        if (a != null) {
            w.WriteLine(path + " = array " + number + " " + type.GetElementType().FullName + " " + a.Length);
            int i = 0;
            foreach (var e in a) Dump(e, path + "[" + i++ + "]", w, seen);
            return;
        }
        w.WriteLine(path + " = object " + number + " " + type.FullName);
        foreach (var m in FormatterServices.GetSerializableMembers(type)) {
            // A base class's private field is already named "Base+field" here, as in the stream.
            var f = (FieldInfo)m;
            Dump(f.GetValue(o), path + "." + f.Name, w, seen);
        }
    }

    static string DumpText(object o) {
        var w = new StringWriter();
        w.NewLine = "\n";
        Dump(o, "root", w, new Dictionary<object, int>(new Identity()));
        return w.ToString();
    }

    public static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: SaveGraph write|read DIR");
            return 2;
        }
        var dir = args[1];
        if (args[0] == "write") {
            foreach (var name in Cases) {
                object graph = name == "mixed" ? (object)BuildMixed() : Build(name);
                using (var f = File.Create(Path.Combine(dir, name + ".mono.bin"))) new BinaryFormatter().Serialize(f, graph);
                File.WriteAllText(Path.Combine(dir, name + ".mono.txt"), DumpText(graph));
            }
            return 0;
        }
        foreach (var file in Directory.GetFiles(dir, "*.ours.bin")) {
            var text = Path.ChangeExtension(file, ".txt");
            try {
                using (var f = File.OpenRead(file)) File.WriteAllText(text, DumpText(new BinaryFormatter().Deserialize(f)));
            } catch (Exception e) {
                File.WriteAllText(text, "error: " + e.Message + "\n");
            }
        }
        return 0;
    }
}
