// Saves through .NET's own BinaryFormatter, shown as the save tool's JSON: built together with the
// record classes of SaveGraph.cs, it writes that program's test saves and dumps what it reads.
using System;
using System.Collections;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class SaveJson {
    static string Real(double value, string digits, bool negativeZero) {
        if (double.IsNaN(value)) return "\"NaN\"";
        if (double.IsPositiveInfinity(value)) return "\"Infinity\"";
        if (double.IsNegativeInfinity(value)) return "\"-Infinity\"";
        // Some runtimes print -0 as "0"; JSON readers take "-0" as the integer 0.
        if (negativeZero) return "-0.0";
        return value.ToString(digits, CultureInfo.InvariantCulture);
    }

    static void Text(string s, StringBuilder w) {
        w.Append('"');
        foreach (var c in s) {
            if (c == '"' || c == '\\') w.Append('\\').Append(c);
            else if (c < ' ') w.Append("\\u").Append(((int)c).ToString("x4"));
            else w.Append(c);
        }
        w.Append('"');
    }

    // Members under their field names, without the "Base+" of a base class's private ones.
    static void Value(object o, StringBuilder w) {
        if (o == null) { w.Append("null"); return; }
        var type = o.GetType();
        if (type.IsEnum) { w.Append(Convert.ToInt64(o).ToString(CultureInfo.InvariantCulture)); return; }
        if (o is string) { Text((string)o, w); return; }
        if (o is bool) { w.Append((bool)o ? "true" : "false"); return; }
        if (o is int || o is long) { w.Append(Convert.ToInt64(o).ToString(CultureInfo.InvariantCulture)); return; }
        if (o is float) {
            var f = (float)o;
            w.Append(Real(f, "G9", f == 0 && BitConverter.GetBytes(f)[3] == 0x80));
            return;
        }
        if (o is double) {
            var d = (double)o;
            w.Append(Real(d, "G17", BitConverter.DoubleToInt64Bits(d) == long.MinValue));
            return;
        }
        var list = o as IList;
        if (list != null) {
            w.Append('[');
            for (int i = 0; i < list.Count; i++) {
                if (i > 0) w.Append(',');
                Value(list[i], w);
            }
            w.Append(']');
            return;
        }
        w.Append('{');
        var first = true;
        foreach (var m in FormatterServices.GetSerializableMembers(type)) {
            var f = (FieldInfo)m;
            if (!first) w.Append(',');
            first = false;
            Text(m.Name.Substring(m.Name.LastIndexOf('+') + 1), w);
            w.Append(':');
            Value(f.GetValue(o), w);
        }
        w.Append('}');
    }

    // Each FILE.bin of the folder matching the pattern, read back, becomes FILE.json.
    static void Dump(string dir, string pattern) {
        foreach (var file in Directory.GetFiles(dir, pattern)) {
            var json = Path.ChangeExtension(file, ".json");
            try {
                object graph;
                using (var f = File.OpenRead(file)) graph = new BinaryFormatter().Deserialize(f);
                var w = new StringBuilder();
                Value(graph, w);
                File.WriteAllText(json, w.ToString(), new UTF8Encoding(false));
            } catch (Exception e) {
                File.WriteAllText(json, "error: " + e.Message + "\n");
            }
        }
    }

    public static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: SaveJson write|read DIR");
            return 2;
        }
        var dir = args[1];
        if (args[0] == "write") {
            var status = SaveGraph.Main(args);
            if (status != 0) return status;
            File.Delete(Path.Combine(dir, "mixed.mono.bin"));
            Dump(dir, "*.mono.bin");
            return 0;
        }
        Dump(dir, "*.ours.bin");
        return 0;
    }
}
